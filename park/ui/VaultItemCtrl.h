#pragma once
// One cell of the vault grid: the vault's icon with its level once unlocked, or its cost while locked;
// a locked vault's button shows only while it is next in the unlock order. The button opens the detail
// window.

#include "engine/core/Delegate.h"
#include "engine/scene/Ref.h"
#include "park/economy/VaultInfo.h"
#include "park/ui/NibVaultArtViews.h"

namespace Tidewell {

class VaultItemCtrl : public engine::Trackable {
 public:
  explicit VaultItemCtrl(TQArt::NibVaultGridItemArtView& artView);
  VaultItemCtrl(const VaultItemCtrl&) = delete;
  VaultItemCtrl& operator=(const VaultItemCtrl&) = delete;

  engine::Ref<TQArt::NibVaultGridItemArtView> mArtView;
  VaultInfo* mVaultInfo = nullptr;

  void SetData(VaultInfo& vaultInfo);
  void SetVaultView();
  void OnBtnMain();
};

}  // namespace Tidewell
