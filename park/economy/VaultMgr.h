#pragma once
// The vault manager: one vault per row of the vault table in unlock order, and the park model's vault
// reader. A type without a row reads as locked; a second row of a type is refused when the vaults are
// built.

#include <memory>
#include <vector>

#include "framework/singleton/LogicSingleton.h"
#include "park/economy/VaultInfo.h"
#include "park/model/ParkSeams.h"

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
  IVaultReads& Reads() { return mReads; }

  static void ResetSwitch() { IsEnabled = false; }

 private:
  class VaultReads final : public IVaultReads {
   public:
    explicit VaultReads(VaultMgr& vaults) : mVaults(vaults) {}
    bool IsEnabled() const override { return VaultMgr::IsEnabled; }
    bool IsUnlocked(VaultType vaultType) const override { return mVaults.IsUnlocked(vaultType); }
    float mEffectVal(VaultType vaultType) const override { return mVaults.mEffectVal(vaultType); }
    float mEffectShowVal(VaultType vaultType) const override { return mVaults.mEffectShowVal(vaultType); }
    std::vector<engine::Event<>*> ChangeEventsOf(VaultType vaultType) override;

   private:
    VaultMgr& mVaults;
  };

  std::vector<std::unique_ptr<VaultInfo>> mInfoList_;
  VaultReads mReads{*this};
};

}  // namespace Tidewell
