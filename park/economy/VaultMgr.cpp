/*
 * Builds one vault per type from the vault table, which must be loaded before Init, and serves the
 * park's reads of them. A read goes from the seam's reader to the current manager and on to the
 * vault of that type; where either is missing, the locked answer is given. The vaults in turn ask
 * the manager how many are unlocked, to decide which may come next.
 */
#include "park/economy/VaultMgr.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "framework/singleton/SingletonRegistry.h"
#include "park/model/ParkSeams.h"

namespace Tidewell {
namespace {

// The manager the seam's reader asks; a plain pointer, so that clearing it at exit is safe.
VaultMgr* sCurrent = nullptr;

// Holds no state of its own: each call tests sCurrent, so the installed reader still answers after
// the manager is destroyed.
class VaultReads final : public IVaultReads {
 public:
  bool IsEnabled() const override { return sCurrent && VaultMgr::IsEnabled; }
  bool IsUnlocked(VaultType vaultType) const override { return sCurrent && sCurrent->IsUnlocked(vaultType); }
  float mEffectVal(VaultType vaultType) const override {
    // The neutral value lets a caller multiply or roll without asking first whether a vault
    // exists.
    return sCurrent ? sCurrent->mEffectVal(vaultType) : VaultInfo::NeutralValOf(vaultType);
  }
  float mEffectShowVal(VaultType vaultType) const override {
    return sCurrent ? sCurrent->mEffectShowVal(vaultType) : VaultInfo::ShowValOf(vaultType, 0);
  }
  std::vector<engine::Event<>*> ChangeEventsOf(VaultType vaultType) override {
    return sCurrent ? sCurrent->ChangeEventsOf(vaultType) : std::vector<engine::Event<>*>{};
  }
};

VaultReads gReads;

}  // namespace

VaultMgr::~VaultMgr() {
  // Only the current manager clears the pointer, so destroying an older one does not cut off a
  // newer one.
  if (sCurrent == this) sCurrent = nullptr;
}

void VaultMgr::Init() {
  std::vector<const RefVault*> rows;
  for (const auto& [index, row] : RefVault::cacheMap) rows.push_back(row.get());
  // The order also settles duplicates: of two rows for one type, the lower Index is kept.
  std::stable_sort(rows.begin(), rows.end(), [](const RefVault* a, const RefVault* b) { return a->Index < b->Index; });
  for (const RefVault* row : rows) {
    // Two vaults of one type would share the same stored keys, as these are built from the type
    // alone.
    if (VaultOfType(row->VaultType)) {
      engine::Log::Error(engine::Culture::Format("{0} row {1}: a second row for vault {2}; it is ignored",
                                                 RefVault::kTablePath, row->line, engine::EnumName(row->VaultType)));
      continue;
    }
    mInfoList_.push_back(std::make_unique<VaultInfo>(*row));
  }
  // The switch is static and outlives the manager, so it needs a reset of its own.
  SingletonRegistry::Track(&VaultMgr::ResetSwitch);
  IsEnabled = true;
  sCurrent = this;
  ParkSeams::Install(static_cast<IVaultReads*>(&gReads));
}

VaultInfo* VaultMgr::VaultOfType(VaultType vaultType) const {
  for (const auto& vault : mInfoList_) {
    if (vault->mVaultType() == vaultType) return vault.get();
  }
  return nullptr;
}

// Counted from the stored flags at each call, so there is no counter to keep in step with them.
int VaultMgr::mUnlockItemCount() const {
  return static_cast<int>(
      std::count_if(mInfoList_.begin(), mInfoList_.end(), [](const auto& vault) { return vault->mIsUnlocked(); }));
}

bool VaultMgr::IsUnlocked(VaultType vaultType) const {
  VaultInfo* vault = VaultOfType(vaultType);
  return vault && vault->mIsUnlocked();
}

float VaultMgr::mEffectVal(VaultType vaultType) const {
  VaultInfo* vault = VaultOfType(vaultType);
  return vault ? vault->mEffectVal() : VaultInfo::NeutralValOf(vaultType);
}

float VaultMgr::mEffectShowVal(VaultType vaultType) const {
  VaultInfo* vault = VaultOfType(vaultType);
  return vault ? vault->mEffectShowVal() : VaultInfo::ShowValOf(vaultType, 0);
}

std::vector<engine::Event<>*> VaultMgr::ChangeEventsOf(VaultType vaultType) const {
  VaultInfo* vault = VaultOfType(vaultType);
  if (!vault) return {};
  // These point into the vault's own keys and are valid only while the vault exists, that is until
  // Clear or the manager's end.
  return {&vault->UnlockedKey().OnChange0, &vault->LevelKey().OnChange0};
}

}  // namespace Tidewell
