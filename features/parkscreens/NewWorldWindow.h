#pragma once
// The world-unlock window: the cost, and an enter button usable only while the park facade allows the
// unlock of the current park (it is locked and the coins cover it), checked on open and on every coin
// change. Entering pays and unlocks it, or shows why not; the window stays open.

#include "features/parkscreens/NewWorldArtWin.h"
#include "shell/events/MoneyEvents.h"
#include "ui/window/BaseWindowWrapper.h"

class NewWorldWindow : public BaseWindowWrapper<NewWorldWindow> {
 public:
  TQArt::NewWorldArtWin* mArtWin = nullptr;

  void OpenWindow(double unlockCost);
  void Refresh();
  void OnClickEnter();
  void OnCoinOpt(const LGCoinOptChange&) { Refresh(); }

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreOpen() override { Refresh(); }
};
