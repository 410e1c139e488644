/*
 * Takes one vault from locked to level 1 and on to the top level, and turns the level into a
 * number to multiply by or roll against. Unlock and Upgrade run their check again, pay, store the
 * new state and then broadcast it. The effect is computed from the stored flag and level at each
 * read, so there is no cached value to refresh. The unlock order depends on the manager's count of
 * unlocked vaults.
 */
#include "park/economy/VaultInfo.h"

#include <optional>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Random.h"
#include "framework/events/EventManager.h"
#include "park/economy/VaultMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/Wallet.h"
#include "shell/events/ParkEvents.h"

using Pebblekit::CheckResult;
using Pebblekit::CheckStatus;

namespace Tidewell {
namespace {

// The stored state hangs on the type's EnumName: a changed name would start that vault afresh.
std::string VaultKey(VaultType vaultType, std::string_view field) {
  return engine::Culture::Format("Vault_{0}_{1}", engine::EnumName(vaultType), field);
}

// Without a coin manager the balance reads 0, so any positive cost fails.
double Diamonds() {
  CoinMgr* coins = CoinMgr::Instance();
  return coins ? coins->mDiamond() : 0.0;
}

struct Effect {
  float locked;
  float base;
  float step;
};

std::optional<Effect> EffectOf(VaultType vaultType) {
  switch (vaultType) {
    case VaultType::TipChance: return Effect{0.0f, 0.1f, 0.02f};
    case VaultType::BoostMulti: return Effect{1.1f, 1.0f, 0.1f};
    case VaultType::GiftDiamondChance: return Effect{0.1f, 0.1f, 0.02f};
    case VaultType::OfflineTimeMulti: return Effect{1.3f, 1.2f, 0.1f};
    case VaultType::SpeedUpOrderTime: return Effect{2.4f, 2.3f, 0.1f};
    case VaultType::ExtendBoostTime: return Effect{1.1f, 1.0f, 0.1f};
    case VaultType::TipMulti: return Effect{1.2f, 1.1f, 0.1f};
    case VaultType::OfflineValMulti: return Effect{1.2f, 1.1f, 0.1f};
    case VaultType::WalkSpeedMulti: return Effect{1.05f, 1.0f, 0.05f};
    case VaultType::GiftValueMulti: return Effect{1.2f, 1.1f, 0.1f};
    case VaultType::StartingCoinMulti: return Effect{100.0f, 90.0f, 10.0f};
  }
  return std::nullopt;
}

}  // namespace

VaultInfo::VaultInfo(const RefVault& refVault)
    : mRefVault_(&refVault),
      mKeyUnlocked(std::make_unique<Pebblekit::BoolCfgKey>(VaultKey(refVault.VaultType, "Unlocked"), false)),
      mKeyLevel(std::make_unique<Pebblekit::IntCfgKey>(VaultKey(refVault.VaultType, "Level"), 0)) {}

CheckResult VaultInfo::mCanUnlock() {
  if (mIsUnlocked()) return CheckResult::BuildFail(CheckStatus::Fail_Unlocked);
  // Tested before the order, so a vault that is both too dear and out of turn reports the missing
  // diamonds.
  if (Diamonds() < mRefVault_->Cost) return CheckResult::BuildFail(CheckStatus::Fail_DiamondNotEnough);
  if (!mIsUnlockOrder()) return CheckResult::BuildFail(CheckStatus::Fail_Wait);
  return CheckResult::DefaultSuccess;
}

CheckResult VaultInfo::mCanUpgrade() {
  if (!mIsUnlocked()) return CheckResult::BuildFail(CheckStatus::Fail_Locked);
  if (mLevel() >= kMaxLevel) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
  if (Diamonds() < mUpgradeCost()) return CheckResult::BuildFail(CheckStatus::Fail_DiamondNotEnough);
  return CheckResult::DefaultSuccess;
}

bool VaultInfo::mIsUnlockOrder() const {
  const VaultMgr* vaults = VaultMgr::Instance();
  const int unlocked = vaults ? vaults->mUnlockItemCount() : 0;
  // With 2 vaults unlocked, an Index up to 3 passes.
  return mRefVault_->Index <= unlocked + 1;
}

// A locked vault shows its preview but has no effect: BoostMulti shows 1.1 and yields 1.
float VaultInfo::mEffectVal() { return mIsUnlocked() ? mEffectShowVal() : NeutralValOf(mVaultType()); }

// TipChance at level 5 has 0.1 + 0.02 x 5 = 0.2, so about one draw in five succeeds.
bool VaultInfo::mIsSuccessByChance() { return mIsUnlocked() && engine::Random::value() < mEffectVal(); }

void VaultInfo::Unlock() {
  if (!mCanUnlock().mSuccess) return;
  Wallet::AddDiamond(-mRefVault_->Cost);
  OnUnlocked();
}

void VaultInfo::Upgrade() {
  if (!mCanUpgrade().mSuccess) return;
  // Paid before the level rises, since the cost follows the level: going from 3 to 4 costs 30, not
  // 40.
  Wallet::AddDiamond(-mUpgradeCost());
  OnUpgrade();
}

void VaultInfo::OnUnlocked() {
  // Flag and level are both stored before the broadcast, so its listeners read the new state.
  mKeyUnlocked->SetVal(true);
  mKeyLevel->SetVal(1);
  Pebblekit::EventManager::Broadcast(LGEventVaultChange(mVaultType()));
}

void VaultInfo::OnUpgrade() {
  // No limit is tested here; Upgrade relies on mCanUpgrade to stop at kMaxLevel.
  mKeyLevel->SetVal(mLevel() + 1);
  Pebblekit::EventManager::Broadcast(LGEventVaultChange(mVaultType()));
}

float VaultInfo::ShowValOf(VaultType vaultType, int level) {
  const std::optional<Effect> effect = EffectOf(vaultType);
  if (!effect) return 0.0f;
  if (level <= 0) return effect->locked;
  return effect->base + effect->step * static_cast<float>(level);
}

float VaultInfo::NeutralValOf(VaultType vaultType) {
  return vaultType == VaultType::TipChance || vaultType == VaultType::GiftDiamondChance ? 0.0f : 1.0f;
}

std::string VaultInfo::EffectDescOf(VaultType vaultType, float showVal) {
  if (!EffectOf(vaultType)) return {};
  if (vaultType == VaultType::TipChance || vaultType == VaultType::GiftDiamondChance ||
      vaultType == VaultType::WalkSpeedMulti) {
    return engine::Culture::FormatFloat(showVal * 100.0f) + "%";
  }
  return engine::Culture::FormatFloat(showVal);
}

}  // namespace Tidewell
