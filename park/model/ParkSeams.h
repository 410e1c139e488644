#pragma once
// What the park model reads of the managers that come later (boosts, vaults, skins, shop, flying reward,
// rate-us prompt, the free box's skin draw). Each read goes through a small interface; until a manager installs itself, a neutral
// stand-in answers as if the feature were absent: no boost, no profit buff, no vault, nothing worn, and the
// calls into the shop, the flying reward, the rate-us prompt and the box draw do nothing.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/observable/Subject.h"
#include "park/SkinGrade.h"
#include "park/VaultType.h"

namespace Tidewell {

class IBoostReads {
 public:
  virtual ~IBoostReads() = default;
  // 2 while the speed boost runs, else 1.
  virtual float GetBoostSpeedMul() const = 0;
  // The product of the profit buffs in effect: 1, 2, 5 or 10.
  virtual float QueryProfitMulti() const = 0;
  // Notified on every profit-buff start, permanent grant and expiry.
  virtual Pebblekit::Subject& mProfitSubject() = 0;
};

class IVaultReads {
 public:
  virtual ~IVaultReads() = default;
  // Whether the vault manager is switched on.
  virtual bool IsEnabled() const = 0;
  virtual bool IsUnlocked(VaultType vaultType) const = 0;
  // The effect in use (neutral while locked) and the shown effect of a vault.
  virtual float mEffectVal(VaultType vaultType) const = 0;
  virtual float mEffectShowVal(VaultType vaultType) const = 0;
  // The change events of a vault's unlocked flag and level.
  virtual std::vector<engine::Event<>*> ChangeEventsOf(VaultType vaultType) = 0;
};

class ISkinReads {
 public:
  virtual ~ISkinReads() = default;
  // The grade of the item worn in a slot; none when nothing is worn or the item has no skin row.
  virtual std::optional<SkinGrade> WornGrade(SkinType slot) const = 0;
  // The share of baseVal that a worn item of this grade adds to a ticket price.
  virtual double GetGlobalBuffVal(SkinGrade skinGrade, double baseVal) const = 0;
};

class IShopCalls {
 public:
  virtual ~IShopCalls() = default;
  virtual void SetFreeNum(int itemId, int num) = 0;
};

class IFlyCalls {
 public:
  virtual ~IFlyCalls() = default;
  // The gate of the add-hero flying reward.
  virtual void SetCheckAddHero(std::function<bool()> check) = 0;
};

class IRateCalls {
 public:
  virtual ~IRateCalls() = default;
  virtual void TryShowRateWindow(bool force) = 0;
};

class IBoxCalls {
 public:
  virtual ~IBoxCalls() = default;
  // The free box: grants two random common hats and shows them; a draw that finds no skin row skips
  // that item.
  virtual void FixedSmallBox() = 0;
};

// The installed readers, or the neutral ones. An installed reader stays until it is replaced or reset.
class ParkSeams {
 public:
  static IBoostReads& Boosts();
  static IVaultReads& Vaults();
  static ISkinReads& Skins();
  static IShopCalls& Shop();
  static IFlyCalls& Fly();
  static IRateCalls& Rate();
  static IBoxCalls& Box();

  // Null puts the neutral stand-in back.
  static void Install(IBoostReads* boosts);
  static void Install(IVaultReads* vaults);
  static void Install(ISkinReads* skins);
  static void Install(IShopCalls* shop);
  static void Install(IFlyCalls* fly);
  static void Install(IRateCalls* rate);
  static void Install(IBoxCalls* box);

  // Back to the neutral stand-ins; for test fixtures.
  static void Reset();
};

}  // namespace Tidewell
