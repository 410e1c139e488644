#pragma once
// The vault manager: one vault per row of the vault table in unlock order, read by the park model through
// the vault seam. A type without a row reads as locked; a second row of a type is refused when the vaults
// are built. Once the manager is gone the seam's reader answers as if every vault were locked.

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/singleton/LogicSingleton.h"
#include "park/economy/VaultInfo.h"

namespace Tidewell {

class VaultMgr : public LogicSingleton<VaultMgr> {
 public:
  inline static bool IsEnabled = false;

  ~VaultMgr() override;

  // Builds the vaults in ascending Index, switches the manager on and installs it as the vault reader.
  void Init() override;
  void Clear() { mInfoList_.clear(); }

  const std::vector<std::unique_ptr<VaultInfo>>& mInfoList() const { return mInfoList_; }
  // The vault of a type, or null when the table has no row for it.
  VaultInfo* VaultOfType(VaultType vaultType) const;
  int mItemCount() const { return static_cast<int>(mInfoList_.size()); }
  int mUnlockItemCount() const;

  // What the park model reads; a type without a row reads as locked.
  bool IsUnlocked(VaultType vaultType) const;
  float mEffectVal(VaultType vaultType) const;
  float mEffectShowVal(VaultType vaultType) const;
  std::vector<engine::Event<>*> ChangeEventsOf(VaultType vaultType) const;

  static void ResetSwitch() { IsEnabled = false; }

 private:
  std::vector<std::unique_ptr<VaultInfo>> mInfoList_;
};

}  // namespace Tidewell
