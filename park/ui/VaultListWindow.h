#pragma once
// The grid of every vault. The cells are copied from the item template once, on the first open, and
// redrawn on every open and every vault change.

#include <memory>
#include <vector>

#include "park/ui/NibVaultArtViews.h"
#include "park/ui/VaultItemCtrl.h"
#include "shell/events/ParkEvents.h"
#include "ui/window/BaseWindowWrapper.h"

namespace Tidewell {

class VaultListWindow : public BaseWindowWrapper<VaultListWindow> {
 public:
  TQArt::NibVaultListArtWin* mArtWin = nullptr;
  std::vector<std::unique_ptr<VaultItemCtrl>> mViewList;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnInitData();
  void Refresh();
  void OnVaultChange(const LGEventVaultChange&) { Refresh(); }
  void OnBtnClose() { CloseWindow(); }
};

}  // namespace Tidewell
