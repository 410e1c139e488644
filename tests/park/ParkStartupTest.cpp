/*
 * Boots the game from its real startup scene and assets and checks that the managers are built,
 * joined to each other and driven by the frame tick. Boot steps frames until the launcher reports
 * that it is ready; after that the tests read the singletons, the store and the captured log. The
 * remaining tests run debug menu entries and wear a skin, to see that their effects reach the
 * wallet, the boosts and the block prices.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/debug/DebugMgr.h"
#include "framework/events/EventManager.h"
#include "monetisation/fly/FlyMgr.h"
#include "park/economy/BufferMgr.h"
#include "park/economy/MainTaskMgr.h"
#include "park/economy/VaultMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryDataMgr.h"
#include "park/model/FactoryMgr.h"
#include "park/model/ParkSeams.h"
#include "park/skins/SkinLogic.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"
#include "shell/StartupScene.h"
#include "shell/events/MoneyEvents.h"

using Tidewell::CoinMgr;
using Tidewell::FactoryDataMgr;

namespace {

class ParkStartupTest : public ShellTest {
 protected:
  ParkStartupTest() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }

  // Start-up is spread over frames, so it gets up to 30 steps of 0.05 s, 1.5 s in all. A failed
  // ASSERT leaves just Boot and not the calling test.
  void Boot() {
    ASSERT_TRUE(Tidewell::LoadStartupScene());
    for (int frame = 0; frame < 30 && !Tidewell::GameLaunch::Instance()->inited; ++frame) player.Step(0.05f);
    ASSERT_TRUE(Tidewell::GameLaunch::Instance()->inited);
  }
};

TEST_F(ParkStartupTest, StartUpBuildsTheParksAndHandsTheirWalletsToTheWallet) {
  // Created before Boot so that messages from the table loads are caught.
  engine::LogCapture log;
  Boot();
  FactoryDataMgr* parks = FactoryDataMgr::Instance();
  ASSERT_NE(parks, nullptr);
  EXPECT_EQ(parks->mFactoryDic().size(), 5u);
  EXPECT_EQ(parks->mCurFacID(), 1);
  // Compares addresses: the wallet has to use the park's own coin object, since with a copy the
  // two would drift apart.
  EXPECT_EQ(&CoinMgr::Instance()->mCoinBean(), &parks->CurFactoryInfo()->mCoinBean());
  EXPECT_EQ(CoinMgr::Instance()->mCoin(), 5);
  EXPECT_EQ(Tidewell::FactoryMgr::Instance().CurFacID(), 1);
  EXPECT_EQ(Store().GetString("Fac_1_RobotIDs"), "1,2,3");
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Refdata"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "GameLaunch"));
}

TEST_F(ParkStartupTest, StartUpLoadsTheTasksAndTheVaultsAndTheParksReadTheVaults) {
  engine::LogCapture log;
  Boot();
  const Tidewell::MainTaskMgr* tasks = Tidewell::MainTaskMgr::Instance();
  ASSERT_NE(tasks, nullptr);
  EXPECT_EQ(tasks->mMainTaskInfos().Size(), 5u);
  ASSERT_NE(tasks->FirstTaskOfFacID(1), nullptr);
  Tidewell::VaultMgr* vaults = Tidewell::VaultMgr::Instance();
  ASSERT_NE(vaults, nullptr);
  EXPECT_EQ(vaults->mItemCount(), 11);
  EXPECT_TRUE(Tidewell::ParkSeams::Vaults().IsEnabled());
  // Two events can change the BoostMulti effect, so a reader has to listen to both.
  EXPECT_EQ(Tidewell::ParkSeams::Vaults().ChangeEventsOf(Tidewell::VaultType::BoostMulti).size(), 2u);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Refdata/Task"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Refdata/Vault"));
}

// The frame tick carries the wallet's summary; the model's tick itself stays quiet.
TEST_F(ParkStartupTest, TheFrameTickSendsTheWalletsSummaryAfterAChange) {
  Boot();
  // The first park's start coins were set at start-up; their summary goes out within the first window.
  for (int frame = 0; frame < 5; ++frame) player.Step(0.05f);
  class Summaries : public engine::Trackable {
   public:
    void On(const LGCoinOptChange&) { ++count; }
    int count = 0;
  } summaries;
  Pebblekit::EventManager::AddListener(&summaries, &Summaries::On);
  // Half a second without a change must send nothing, which also shows that the start-up summary
  // is already out.
  for (int frame = 0; frame < 10; ++frame) player.Step(0.05f);
  EXPECT_EQ(summaries.count, 0);
  // Takes away the 5 start coins. One change gives one summary over the ten frames, and the stored
  // text becomes "0".
  CoinMgr::Instance()->AddCoin(-5);
  for (int frame = 0; frame < 10; ++frame) player.Step(0.05f);
  EXPECT_EQ(summaries.count, 1);
  EXPECT_EQ(Store().GetString("Fac_1_Coin"), "0");
}

TEST_F(ParkStartupTest, TheParksDebugEntriesFillAndEmptyTheCurrentPark) {
  Boot();
  const Pebblekit::DebugMgr& debug = *Pebblekit::DebugMgr::Instance();
  // Looks an entry up by its name, so the order of the menu does not matter here. The FAIL is
  // reached just when no entry has that name.
  const auto run = [&debug](std::string_view name) {
    for (const auto& menu : debug.Menus()) {
      if (menu.name == name) return menu.action();
    }
    FAIL() << name;
  };
  run("满级全部-Z");
  FactoryDataMgr& parks = *FactoryDataMgr::Instance();
  EXPECT_TRUE(parks.CurFactoryInfo()->mIsCompleted());
  EXPECT_EQ(parks.CurFactoryInfo()->mProducers().size(), 6u);
  // The amount comes from a float, and 1e30f widened to double is not equal to the double 1e30, so
  // the expected value takes the same path.
  EXPECT_EQ(CoinMgr::Instance()->mDiamond(), static_cast<double>(1e30f));
  run("金钱归零");
  EXPECT_EQ(CoinMgr::Instance()->mCoin(), 0);
  run("二小时");
  // The entry adds 7200 s of base income. The exact comparison works because the coins were set to
  // 0 just before.
  EXPECT_DOUBLE_EQ(CoinMgr::Instance()->mCoin(), parks.IncomeBasePerSec() * 7200);
  run("加钱-Q");
  EXPECT_GT(CoinMgr::Instance()->mCoin(), 9e95);
}

// The debug manager's own entries, then the park's, then the launch object's base entries, with their keys;
// none has run by itself.
TEST_F(ParkStartupTest, TheDebugEntriesStandInRegistrationOrderWithTheirKeys) {
  using engine::HotKey;
  Boot();
  const Pebblekit::DebugMgr& debug = *Pebblekit::DebugMgr::Instance();
  const struct {
    const char* name;
    HotKey key;
  } expected[] = {
      {"60FPS", HotKey::None},       {"Dynamic", HotKey::None},    {"满级全部-Z", HotKey::Z},
      {"金钱归零", HotKey::None},    {"清除", HotKey::None},       {"二小时", HotKey::None},
      {"加钱-Q", HotKey::Q},         {"钻石-D", HotKey::D},        {"飞行-T", HotKey::T},
      {"飞行加速-S", HotKey::S},     {"Pause-Space", HotKey::Space},
  };
  // An ASSERT, because the loop below would read past the end of a shorter menu.
  ASSERT_EQ(debug.Menus().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(debug.Menus()[i].name, expected[i].name) << i;
    EXPECT_EQ(debug.Menus()[i].keyCode, expected[i].key) << expected[i].name;
  }
  Tidewell::BufferMgr& buffs = *Tidewell::BufferMgr::Instance();
  EXPECT_FALSE(buffs.BoostOpen());
  // Positions count from 0, so 9 is the boost entry and 8 the flyer entry in the order checked
  // above. The boost was off until now, which shows that registering did not run it.
  debug.Menus()[9].action();
  EXPECT_TRUE(buffs.BoostOpen());
  // The flyer entry sends a flyer out at once, which restarts the spawn timer.
  FlyMgr& fly = *FlyMgr::Instance();
  // Set away from 0 first, or the check could not tell a restarted timer from one that never ran.
  fly.curShowFlyTime = 30.0f;
  debug.Menus()[8].action();
  EXPECT_EQ(fly.curShowFlyTime, 0.0f);
}

TEST_F(ParkStartupTest, StartUpLoadsTheSkinTableAndTheWornItemsPriceTheShownPark) {
  engine::LogCapture log;
  Boot();
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Refdata/Skin"));
  Tidewell::SkinLogic* skins = Tidewell::SkinLogic::Instance();
  ASSERT_NE(skins, nullptr);
  EXPECT_EQ(Tidewell::RefSkin::cacheMap.Size(), 27u);
  Tidewell::ProducerBlockInfo& block =
      *Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo()->BlockOfType(Tidewell::ProducerType::A);
  // Read before anything is worn, because the price is worked out anew with the buff afterwards.
  const double base = block.UnitPrice();
  skins->RandomBox(6, 0, 0, 0, 5).front()->Wear();
  EXPECT_DOUBLE_EQ(block.UnitPrice(), base + skins->GetGlobalBuffVal(Tidewell::SkinGrade::Legendary, base));
  // The equation above would also hold with a buff of 0, so this makes sure that the item really
  // raises the price, by more than 80 percent.
  EXPECT_GT(block.UnitPrice(), base * 1.8);
}

}  // namespace
