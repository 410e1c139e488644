#pragma once
// The task window: the current park's unfinished upgrade tasks, cheapest first, rebuilt on every open and
// every finished task; the rows' buttons follow the coins. An empty list shows the empty note.

#include "park/ui/NibUpgradeValsArtViews.h"
#include "park/ui/UpgradeValsListAdapter.h"
#include "shell/events/MoneyEvents.h"
#include "shell/events/ParkEvents.h"
#include "ui/window/BaseWindowWrapper.h"

namespace Tidewell {

class UpgradeValsWindow : public BaseWindowWrapper<UpgradeValsWindow> {
 public:
  TQArt::NibUpgradeValsArtWin* mArtWin = nullptr;
  UpgradeValsListAdapter* mUpgradeValsListAdapter = nullptr;

  void InitCtrl() override;
  void OnPreOpen() override { OnInitData(); }
  void InitMsg() override;
  void ClearMsg() override;
  void OnInitData();
  void Refresh();
  void OnBtnClose() { CloseWindow(); }
  void OnTaskFinish(const LGEventTaskFinish&) { OnInitData(); }
  void OnCoinOptChange(const LGCoinOptChange&) { Refresh(); }
};

}  // namespace Tidewell
