/*
 * Gives derived tests a small working economy without the full start-up. The constructor builds
 * the scene objects, the data manager and the wallet; the test then loads its tables and calls
 * StartParks, and Restart repeats the build over the same store. The fakes answer through the
 * ParkSeams interfaces, so a test sets a plain field and the model reads it on its next call.
 * Managers are singletons, so the order of building and destroying them matters.
 */
#pragma once
// Fixture for park-model tests: the shell's clean statics, a launcher and an initialised data manager in
// the scene, the wallet manager, park tables given as text, and fakes for the managers the model reads.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/refdata/D2TableMgr.h"
#include "framework/prefs/CfgPublicData.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryDataMgr.h"
#include "park/model/ParkSeams.h"
#include "park/model/RefFactory.h"
#include "park/model/RefProducer.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"

namespace parktest {

// Three parks: A-B, A-C, A-C, maximum levels 10, 12, 15.
inline constexpr std::string_view kThreeParks =
    "park\nIndex\tPrefabName\tProducerTypes\tFactoryType\tMaxBlockLV\tUnlockCost\tThumbnail\tName\n"
    "1\tP1\tA,B\tA\t10\t0\tT1\tOne\n"
    "2\tP2\tA,B,C\tA\t12\t1000\tT2\tTwo\n"
    "3\tP3\tA,B,C\tB\t15\t50000\tT3\tThree\n";

// Has a row for all five block types, although the three parks above use A to C, so a test can
// list D or E without its own block table.
inline constexpr std::string_view kProducers =
    "block\nProducerType\tName\tProducerPrefab\tProductPrefab\n"
    "A\tSlide\tSeat_A\tProduct_A\nB\tRiver\tSeat_B\tProduct_B\nC\tPool\tSeat_C\tProduct_C\n"
    "D\tBoats\tSeat_D\tProduct_D\nE\tTower\tSeat_E\tProduct_E\n";

// Both factors start at 1, which leaves speed and profit unchanged until a test sets them. Setting
// a field sends no notice; a test that needs one uses subject itself.
class FakeBoosts final : public Tidewell::IBoostReads {
 public:
  float speed = 1.0f;
  float profit = 1.0f;
  float GetBoostSpeedMul() const override { return speed; }
  float QueryProfitMulti() const override { return profit; }
  Pebblekit::Subject& mProfitSubject() override { return subject; }
  Pebblekit::Subject subject;
};

// One vault at a level (0 while locked) with the shown effects of the vault table.
class FakeVaults final : public Tidewell::IVaultReads {
 public:
  Tidewell::VaultType type = Tidewell::VaultType::BoostMulti;
  int level = 0;
  engine::Event<> changed;

  // The level is set before the event goes out, so a listener that reads the vault again sees the
  // new effect.
  void SetLevel(int newLevel) {
    level = newLevel;
    changed.Invoke();
  }
  bool IsEnabled() const override { return true; }
  bool IsUnlocked(Tidewell::VaultType vaultType) const override { return vaultType == type && level > 0; }
  // For its own vault type, a locked vault shows what level 1 would give: BoostMulti shows 1.1 at
  // level 0 and at level 1, and 1.3 at level 3.
  float mEffectShowVal(Tidewell::VaultType vaultType) const override {
    const float l = static_cast<float>(vaultType == type ? level : 0);
    switch (vaultType) {
      case Tidewell::VaultType::BoostMulti: return level > 0 ? 1.0f + 0.1f * l : 1.1f;
      case Tidewell::VaultType::TipMulti: return level > 0 ? 1.1f + 0.1f * l : 1.2f;
      case Tidewell::VaultType::StartingCoinMulti: return level > 0 ? 90.0f + 10.0f * l : 100.0f;
      default: return 1.0f;
    }
  }
  // While locked the effect is a neutral 1, whatever value is shown to the player.
  float mEffectVal(Tidewell::VaultType vaultType) const override {
    return IsUnlocked(vaultType) ? mEffectShowVal(vaultType) : 1.0f;
  }
  // The same event stands for all types, so a listener on any vault is told of SetLevel.
  std::vector<engine::Event<>*> ChangeEventsOf(Tidewell::VaultType) override { return {&changed}; }
};

// An empty slot in worn means that nothing is worn there. The slot's number is the array index, so
// it has to lie between 0 and 2.
class FakeSkins final : public Tidewell::ISkinReads {
 public:
  std::optional<Tidewell::SkinGrade> worn[3];
  std::optional<Tidewell::SkinGrade> WornGrade(Tidewell::SkinType slot) const override {
    return worn[static_cast<int>(slot)];
  }
  // Returns the amount to add and not the new price: a base of 200 gives 6 for Common and 18 for
  // any other grade.
  double GetGlobalBuffVal(Tidewell::SkinGrade grade, double baseVal) const override {
    return grade == Tidewell::SkinGrade::Common ? baseVal * 0.03 : baseVal * 0.09;
  }
};

// Stands in for three services at once and records the calls, so that a test can look at them
// afterwards.
class FakeCalls final : public Tidewell::IShopCalls, public Tidewell::IFlyCalls, public Tidewell::IRateCalls {
 public:
  std::vector<std::pair<int, int>> freeNums;
  std::function<bool()> addHero;
  int rateShown = 0;
  void SetFreeNum(int itemId, int num) override { freeNums.emplace_back(itemId, num); }
  void SetCheckAddHero(std::function<bool()> check) override { addHero = std::move(check); }
  // Counts just the forced requests; a call with force false leaves no trace.
  void TryShowRateWindow(bool force) override { rateShown += force ? 1 : 0; }
};

}  // namespace parktest

class ParkTest : public ShellTest {
 protected:
  ParkTest() {
    engine::SceneObject& root = engine::SceneObject::Create("Launch");
    // The scene object owns the component; the fixture keeps a plain pointer and must not delete
    // it.
    launch = &root.AddComponent<Tidewell::GameLaunch>();
    launch->mCashiers = {"Cashier", "Helper"};
    dataMgr = &engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>();
    dataMgr->Init("Tidewell");
    // FakeCalls implements all three interfaces, so the casts are needed to choose the Install
    // overload.
    Tidewell::ParkSeams::Install(static_cast<Tidewell::IShopCalls*>(&calls));
    Tidewell::ParkSeams::Install(static_cast<Tidewell::IFlyCalls*>(&calls));
    Tidewell::ParkSeams::Install(static_cast<Tidewell::IRateCalls*>(&calls));
    // Comes after the data manager's Init, the same order that Restart keeps.
    Tidewell::CoinMgr::Create();
  }

  // Call it before StartParks, which builds the parks from these caches. It does not clear them,
  // so a test that loads twice resets the tables itself.
  static void LoadTables(std::string_view factories, std::string_view producers = parktest::kProducers) {
    D2TableMgr::LoadByTable(Tidewell::RefFactory::cacheMap, D2TableMgr::LoadTableByText("Factory", factories, 2, 3));
    D2TableMgr::LoadByTable(Tidewell::RefProducer::cacheMap,
                            D2TableMgr::LoadTableByText("Producer", producers, 2, 3));
  }

  // Builds the park manager over the tables and makes it the wallet's coin source, as start-up does.
  Tidewell::FactoryDataMgr& StartParks() {
    Tidewell::FactoryDataMgr& parks = Tidewell::FactoryDataMgr::Create();
    Coins().EnableFacCoin(parks);
    return parks;
  }

  // A restart over the same store: every manager and key object goes, and start-up builds them again.
  Tidewell::FactoryDataMgr& Restart() {
    // References to the old park manager or wallet are invalid after this, so a test goes on with
    // the returned one.
    Tidewell::FactoryDataMgr::DestroyInstance();
    Tidewell::CoinMgr::DestroyInstance();
    // Without this the keys would still hold their values in memory, and the test would not show
    // that they reached the store.
    Pebblekit::CfgPublicData::Reset();
    dataMgr->Init("Tidewell");
    Tidewell::CoinMgr::Create();
    return StartParks();
  }

  static Tidewell::CoinMgr& Coins() { return *Tidewell::CoinMgr::Instance(); }

  Tidewell::GameLaunch* launch = nullptr;
  DataMgr* dataMgr = nullptr;
  parktest::FakeCalls calls;
};
