#pragma once
// One vault in detail: its texts, level and effect, and the unlock or upgrade button, usable only while
// its check passes. The window stays open after a purchase.

#include "park/economy/VaultInfo.h"
#include "park/ui/NibVaultArtViews.h"
#include "shell/events/ParkEvents.h"
#include "ui/window/BaseWindowWrapper.h"

namespace Tidewell {

class VaultDetailWindow : public BaseWindowWrapper<VaultDetailWindow> {
 public:
  TQArt::NibVaultDetailArtWin* mArtWin = nullptr;
  VaultInfo* mVaultInfo = nullptr;

  void OpenVault(VaultInfo& vaultInfo);
  void InitCtrl() override;
  void OnPreOpen() override { Refresh(); }
  void InitMsg() override;
  void ClearMsg() override;
  void Refresh();
  // Upgrades an unlocked vault, unlocks a locked one.
  void OnBtnMain();
  void OnBtnClose() { CloseWindow(); }
  void OnVaultChange(const LGEventVaultChange&) { Refresh(); }
};

}  // namespace Tidewell
