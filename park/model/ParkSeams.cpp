/*
 * Keeps one process-wide set of pointers, each starting at a neutral object stored beside it, so a
 * getter can dereference its slot without a null check. Install swaps a single pointer through
 * Put, and Reset aims them all back at the neutral objects. Installed objects are borrowed and
 * never deleted here, so an installer must stay alive while its pointer is in a slot, or install
 * null first.
 */
#include "park/model/ParkSeams.h"

#include "framework/singleton/SingletonRegistry.h"

namespace Tidewell {
namespace {

class NeutralBoosts final : public IBoostReads {
 public:
  float GetBoostSpeedMul() const override { return 1.0f; }
  float QueryProfitMulti() const override { return 1.0f; }
  // Nothing here notifies this subject; it gives price observers a real object to attach to.
  Pebblekit::Subject& mProfitSubject() override { return subject_; }

 private:
  Pebblekit::Subject subject_;
};

class NeutralVaults final : public IVaultReads {
 public:
  bool IsEnabled() const override { return false; }
  bool IsUnlocked(VaultType) const override { return false; }
  // The two chance vaults answer 0 and the other types 1, so a price multiplied by the BoostMulti
  // effect stays as it was.
  float mEffectVal(VaultType vaultType) const override {
    return vaultType == VaultType::TipChance || vaultType == VaultType::GiftDiamondChance ? 0.0f : 1.0f;
  }
  float mEffectShowVal(VaultType vaultType) const override { return mEffectVal(vaultType); }
  std::vector<engine::Event<>*> ChangeEventsOf(VaultType) override { return {}; }
};

class NeutralSkins final : public ISkinReads {
 public:
  std::optional<SkinGrade> WornGrade(SkinType) const override { return std::nullopt; }
  double GetGlobalBuffVal(SkinGrade, double) const override { return 0.0; }
};

class NeutralCalls final : public IShopCalls, public IFlyCalls, public IRateCalls, public IBoxCalls {
 public:
  void SetFreeNum(int, int) override {}
  void FixedSmallBox() override {}
  // The check is dropped without being called.
  void SetCheckAddHero(std::function<bool()>) override {}
  void TryShowRateWindow(bool) override {}
};

// A copy would keep pointers into the source's neutral members, so it is reached by reference
// only.
struct Installed {
  NeutralBoosts neutralBoosts;
  NeutralVaults neutralVaults;
  NeutralSkins neutralSkins;
  NeutralCalls neutralCalls;
  IBoostReads* boosts = &neutralBoosts;
  IVaultReads* vaults = &neutralVaults;
  ISkinReads* skins = &neutralSkins;
  IShopCalls* shop = &neutralCalls;
  IFlyCalls* fly = &neutralCalls;
  IRateCalls* rate = &neutralCalls;
  IBoxCalls* box = &neutralCalls;
};

Installed& Seams() {
  // Built on the first call, so static initialisers elsewhere can use the seams too.
  static Installed installed;
  return installed;
}

// Callers name T explicitly: the neutral argument has a derived type, and deduction from all three
// arguments would conflict.
template <typename T>
void Put(T*& slot, T* reader, T* neutral) {
  SingletonRegistry::Track(&ParkSeams::Reset);
  slot = reader ? reader : neutral;
}

}  // namespace

IBoostReads& ParkSeams::Boosts() { return *Seams().boosts; }
IVaultReads& ParkSeams::Vaults() { return *Seams().vaults; }
ISkinReads& ParkSeams::Skins() { return *Seams().skins; }
IShopCalls& ParkSeams::Shop() { return *Seams().shop; }
IFlyCalls& ParkSeams::Fly() { return *Seams().fly; }
IRateCalls& ParkSeams::Rate() { return *Seams().rate; }
IBoxCalls& ParkSeams::Box() { return *Seams().box; }

void ParkSeams::Install(IBoostReads* boosts) { Put<IBoostReads>(Seams().boosts, boosts, &Seams().neutralBoosts); }
void ParkSeams::Install(IVaultReads* vaults) { Put<IVaultReads>(Seams().vaults, vaults, &Seams().neutralVaults); }
void ParkSeams::Install(ISkinReads* skins) { Put<ISkinReads>(Seams().skins, skins, &Seams().neutralSkins); }
void ParkSeams::Install(IShopCalls* shop) { Put<IShopCalls>(Seams().shop, shop, &Seams().neutralCalls); }
void ParkSeams::Install(IFlyCalls* fly) { Put<IFlyCalls>(Seams().fly, fly, &Seams().neutralCalls); }
void ParkSeams::Install(IRateCalls* rate) { Put<IRateCalls>(Seams().rate, rate, &Seams().neutralCalls); }
void ParkSeams::Install(IBoxCalls* box) { Put<IBoxCalls>(Seams().box, box, &Seams().neutralCalls); }

// Only moves the pointers and tells no observer; a reference taken earlier from a getter still
// names the old reader.
void ParkSeams::Reset() {
  Installed& seams = Seams();
  seams.boosts = &seams.neutralBoosts;
  seams.vaults = &seams.neutralVaults;
  seams.skins = &seams.neutralSkins;
  seams.shop = &seams.neutralCalls;
  seams.fly = &seams.neutralCalls;
  seams.rate = &seams.neutralCalls;
  seams.box = &seams.neutralCalls;
}

}  // namespace Tidewell
