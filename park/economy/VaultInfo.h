#pragma once
// One vault: its stored unlocked flag and level, the unlock and upgrade checks and purchases, and the
// effect value the economy reads. Effects are computed in single precision.

#include <memory>
#include <string>

#include "framework/check/CheckResult.h"
#include "framework/prefs/BoolCfgKey.h"
#include "framework/prefs/IntCfgKey.h"
#include "park/economy/RefVault.h"

namespace Tidewell {

class VaultInfo {
 public:
  static constexpr int kMaxLevel = 10;
  static constexpr double kUpgradeCostPerLevel = 10.0;

  explicit VaultInfo(const RefVault& refVault);
  VaultInfo(const VaultInfo&) = delete;
  VaultInfo& operator=(const VaultInfo&) = delete;

  const RefVault& mRefVault() const { return *mRefVault_; }
  VaultType mVaultType() const { return mRefVault_->VaultType; }
  bool mIsUnlocked() { return mKeyUnlocked->Val(); }
  int mLevel() { return mKeyLevel->Val(); }
  double mUnlockCost() const { return mRefVault_->Cost; }
  // 10 diamonds per current level.
  double mUpgradeCost() { return kUpgradeCostPerLevel * static_cast<double>(mLevel()); }

  // Unlocked -> Fail_Unlocked; diamonds below the cost -> Fail_DiamondNotEnough; not next in order -> Fail_Wait.
  Pebblekit::CheckResult mCanUnlock();
  // Locked -> Fail_Locked; at level 10 -> Fail_MAX; diamonds below the cost -> Fail_DiamondNotEnough.
  Pebblekit::CheckResult mCanUpgrade();
  // Index <= the number of unlocked vaults + 1.
  bool mIsUnlockOrder() const;
  bool mIsMaxLevel() { return mLevel() > kMaxLevel - 1; }

  float mEffectShowVal() { return ShowValOf(mVaultType(), mLevel()); }
  // The shown value while unlocked, else the neutral value of the type.
  float mEffectVal();
  std::string mEffectValDesc() { return EffectDescOf(mVaultType(), mEffectShowVal()); }
  // False while locked; else a uniform draw below the effect value.
  bool mIsSuccessByChance();

  // Pays and unlocks at level 1 when mCanUnlock passes; otherwise nothing.
  void Unlock();
  // Pays and adds a level when mCanUpgrade passes; otherwise nothing.
  void Upgrade();

  // The change events of the stored flag and level.
  Pebblekit::BoolCfgKey& UnlockedKey() { return *mKeyUnlocked; }
  Pebblekit::IntCfgKey& LevelKey() { return *mKeyLevel; }

  // base + step x level, with the type's own value at level 0; 0 for a type outside the enumeration.
  static float ShowValOf(VaultType vaultType, int level);
  // 0 for the two chances, 1 for every multiplier.
  static float NeutralValOf(VaultType vaultType);
  // "20%" for the chances and the walking speed (shown x 100), the plain value for the others.
  static std::string EffectDescOf(VaultType vaultType, float showVal);

 private:
  void OnUnlocked();
  void OnUpgrade();

  const RefVault* mRefVault_;
  std::unique_ptr<Pebblekit::BoolCfgKey> mKeyUnlocked;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyLevel;
};

}  // namespace Tidewell
