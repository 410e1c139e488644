/*
 * Checks how the parks start, earn, unlock and persist, using the park fixture's in-memory table
 * and preference store. A test first writes raw keys or installs fake boosts or vaults, then calls
 * StartParks or Restart, because stored values and starting grants are applied at that point. From
 * then on it drives the current park through its blocks and coins and reads the results back from
 * the objects or from the store. Coins() refers to the current park, so its meaning changes once
 * the next park is entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "framework/events/Send.h"
#include "park/ParkFixture.h"
#include "park/model/FactoryMgr.h"

using Pebblekit::CheckStatus;
using Tidewell::FactoryDataMgr;
using Tidewell::FactoryInfo;
using Tidewell::ProducerType;
using Tidewell::RobotType;

namespace {

class FactoryDataMgrTest : public ParkTest {
 protected:
  FactoryDataMgrTest() { LoadTables(parktest::kThreeParks); }

  // Every block of the current park at the park's maximum level.
  static void Complete(FactoryInfo& park) {
    // Blocks already unlocked skip OnUnlock, so a second call just restores the levels; the
    // next-park rule test relies on this after lowering one block.
    for (const auto& [type, block] : park.mProducerBlocks()) {
      if (!block->mIsUnlocked()) block->OnUnlock();
      block->SetLevel(park.mMaxBlockLV());
    }
  }

  // Every stored value under the names of the keys made so far, with its stored kind.
  static std::vector<std::string> StoredKeys() {
    std::vector<std::string> stored;
    const engine::PrefStore& store = engine::PrefStore::Current();
    for (const std::string& key : Pebblekit::CfgPublicData::mCfgKeys) {
      // Keys without a stored value are skipped. The kind goes into the text, so an int 1 and a
      // text "1" compare as different; an entry reads like "Fac_CurFacID = int 2". Sorting makes
      // two snapshots comparable whatever order the keys were made in.
      const auto kind = store.KindOf(key);
      if (!kind) continue;
      std::string value = *kind == engine::PrefKind::Int     ? "int " + std::to_string(store.GetInt(key))
                          : *kind == engine::PrefKind::Float ? "float " + std::to_string(store.GetFloat(key))
                                                             : "text " + store.GetString(key);
      stored.push_back(key + " = " + value);
    }
    std::sort(stored.begin(), stored.end());
    return stored;
  }
};

TEST_F(FactoryDataMgrTest, AFreshInstallStartsTheFirstParkWithItsAgentsAndGrants) {
  FactoryDataMgr& parks = StartParks();
  EXPECT_EQ(parks.MaxFactoryID, 3);
  EXPECT_EQ(Store().GetInt("Fac_CurFacID"), 1);
  FactoryInfo& first = *parks.CurFactoryInfo();
  EXPECT_TRUE(first.mIsUnlock());
  EXPECT_EQ(Coins().mCoin(), 5);
  EXPECT_EQ(Store().GetString("Fac_1_Coin_Total"), "5");
  EXPECT_EQ(Store().GetString("Fac_1_RobotIDs"), "1,2,3");
  EXPECT_EQ(Store().GetInt("Fac_1_Summon"), 3);
  EXPECT_EQ(Store().GetString("Fac_1_Robot_1_Type"), "Cashier");
  EXPECT_EQ(Store().GetString("Fac_1_Robot_2_Type"), "Customer");
  EXPECT_TRUE(first.RobotInfoOfID(1)->mIsFirstCashier);
  for (const auto& [type, block] : first.mProducerBlocks()) {
    EXPECT_FALSE(block->mIsUnlocked());
    EXPECT_EQ(block->mLevel(), 1);
  }
  EXPECT_EQ(calls.freeNums, (std::vector<std::pair<int, int>>{{1, 1}}));
  // An assertion that ends the test on failure, because the next line calls this callback.
  ASSERT_TRUE(calls.addHero);
  EXPECT_FALSE(calls.addHero());
  EXPECT_FALSE(parks.FactoryOfID(2)->mIsUnlock());
  EXPECT_FALSE(parks.FactoryOfID(3)->mIsUnlock());
  EXPECT_EQ(parks.FactoryOfID(0), nullptr);
  EXPECT_EQ(parks.FactoryOfID(4), nullptr);
}

TEST_F(FactoryDataMgrTest, TheStoredParkIsClampedAndALockedOneIsStartedAsAFirstPark) {
  struct Case {
    int stored;
    int current;
  };
  // IDs outside 1 to 3 go to the nearest end: 7 becomes 3, while 0 and -4 become 1. Parks 2 and 3
  // are locked in the wiped store, yet each must come up unlocked with three robots and 5 coins.
  for (const Case c : {Case{7, 3}, Case{0, 1}, Case{-4, 1}, Case{2, 2}}) {
    SCOPED_TRACE(c.stored);
    Store().DeleteAll();
    // The raw ID is written before Restart because the clamp is applied while the parks start, and
    // the corrected ID is written back to the store.
    Store().SetInt("Fac_CurFacID", c.stored);
    Pebblekit::CfgPublicData::Reset();
    FactoryDataMgr& parks = Restart();
    EXPECT_EQ(Store().GetInt("Fac_CurFacID"), c.current);
    FactoryInfo& current = *parks.CurFactoryInfo();
    EXPECT_TRUE(current.mIsUnlock());
    EXPECT_EQ(current.mRobots().Size(), 3u);
    EXPECT_EQ(Coins().mCoin(), 5);
  }
}

TEST_F(FactoryDataMgrTest, TheNextParkRuleGivesTheFirstFailingReason) {
  FactoryDataMgr& parks = StartParks();
  FactoryInfo& first = *parks.CurFactoryInfo();
  // Plenty of coins, so the failures that follow can come only from the blocks.
  Coins().AddCoin(1e6);
  EXPECT_EQ(parks.CanEnterNextWorld().mCheckStatus, CheckStatus::Fail_InvalidCondition);
  Complete(first);
  // One block a single level short is enough to refuse entry.
  first.BlockOfType(ProducerType::B)->SetLevel(first.mMaxBlockLV() - 1);
  EXPECT_EQ(parks.CanEnterNextWorld().mCheckStatus, CheckStatus::Fail_InvalidCondition);
  Complete(first);
  // Sets the balance to exactly 999, one coin below the cost of 1000.
  Coins().AddCoin(-Coins().mCoin() + 999);
  EXPECT_EQ(parks.CanEnterNextWorld().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
  // The balance is still 999, so getting Fail_Unlocked shows that an already unlocked next park is
  // reported ahead of missing coins.
  parks.FactoryOfID(2)->Init();
  EXPECT_EQ(parks.CanEnterNextWorld().mCheckStatus, CheckStatus::Fail_Unlocked);
  EXPECT_EQ(parks.UnlockCostOfNext(), 1000);

  // In the last park blocks and coins both pass, which leaves the absence of a next park as the
  // reason. The cost is then the largest double, so no real balance can reach it.
  Store().SetInt("Fac_CurFacID", 3);
  FactoryDataMgr& last = Restart();
  Complete(*last.CurFactoryInfo());
  Coins().AddCoin(1e12);
  EXPECT_EQ(last.CanEnterNextWorld().mCheckStatus, CheckStatus::Fail_MAX);
  EXPECT_EQ(last.UnlockCostOfNext(), std::numeric_limits<double>::max());
}

TEST_F(FactoryDataMgrTest, AParkMissingFromTheTableIsNoNextPark) {
  LoadTables("p\nIndex\tProducerTypes\tMaxBlockLV\tUnlockCost\n1\tA\t2\t0\n3\tA\t2\t10\n");
  // The fixture constructor already put three parks into this map, so row 2 is taken out by hand
  // as well as left out of the new text. Park 3 still exists, but the next park is looked up by ID
  // 2 and is not skipped over.
  Tidewell::RefFactory::cacheMap.Remove(2);
  FactoryDataMgr& parks = StartParks();
  Complete(*parks.CurFactoryInfo());
  Coins().AddCoin(100);
  EXPECT_EQ(parks.FactoryOfID(2), nullptr);
  EXPECT_EQ(parks.CanEnterNextWorld().mCheckStatus, CheckStatus::Fail_MAX);
}

TEST_F(FactoryDataMgrTest, EnteringTheNextParkPaysStartsItAndSwitchesBeforeAnnouncing) {
  FactoryDataMgr& parks = StartParks();
  Complete(*parks.CurFactoryInfo());
  // Brings the balance to exactly the cost, so park 1 must end with "0" after paying.
  Coins().AddCoin(1000 - Coins().mCoin());
  int heard = 0;
  int idWhenHeard = 0;
  // Declared after the two counters and so destroyed before them; the callback captures them by
  // reference.
  class Hearer : public engine::Trackable {
  } owner;
  Pebblekit::Send::RegisterMsg(Pebblekit::SendType::FactoryChange,
                               Pebblekit::BroadcastCallBack(owner, [&](const Pebblekit::SendArgs& args) {
                                 ++heard;
                                 // Reads the current ID during the announcement itself: 2 here
                                 // proves that the switch came first.
                                 idWhenHeard = FactoryDataMgr::Instance()->mCurFacID();
                                 EXPECT_TRUE(args.empty());
                               }));
  ASSERT_TRUE(parks.CanEnterNextWorld().mSuccess);
  parks.UnlockNextAndEnter();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(idWhenHeard, 2);
  EXPECT_EQ(Store().GetString("Fac_1_Coin"), "0");
  EXPECT_EQ(Coins().mCoin(), 5);
  // Robots and seats draw IDs from one running count across parks. Park 1 used 1 to 3 for robots
  // and 4 and 5 for the seats of its two unlocked blocks, so park 2 begins at 6.
  EXPECT_EQ(Store().GetString("Fac_2_RobotIDs"), "6,7,8");
  // Park 2 has locked blocks and just 5 coins, so this call changes nothing and announces nothing.
  parks.UnlockNextAndEnter();
  EXPECT_EQ(heard, 1);
}

TEST_F(FactoryDataMgrTest, TheStartingCoinVaultRaisesANewParksCoins) {
  parktest::FakeVaults vaults;
  vaults.type = Tidewell::VaultType::StartingCoinMulti;
  vaults.level = 3;
  // Installed before StartParks, since the first park's coins are granted during the start. The
  // vault raises the usual 5 to 600, and the running total counts the raised amount.
  Tidewell::ParkSeams::Install(&vaults);
  StartParks();
  EXPECT_EQ(Coins().mCoin(), 600);
  EXPECT_EQ(Coins().mCoinBean().mTotal(), 600);
}

TEST_F(FactoryDataMgrTest, IncomeTipsAndGateTimeFollowTheSeatsAndLevels) {
  parktest::FakeBoosts boosts;
  Tidewell::ParkSeams::Install(&boosts);
  FactoryDataMgr& parks = StartParks();
  FactoryInfo& park = *parks.CurFactoryInfo();
  EXPECT_EQ(parks.IncomeBasePerSec(), 0);
  park.BlockOfType(ProducerType::A)->Unlock();
  // One seat with a price of 10 and 5 seconds per product gives 10 / 5 * 0.5 = 1.
  EXPECT_DOUBLE_EQ(parks.IncomeBasePerSec(), 1);
  EXPECT_DOUBLE_EQ(parks.IncomePerSec(), 1);
  // The boost doubles IncomePerSec and leaves the base income at 1.
  boosts.speed = 2;
  EXPECT_DOUBLE_EQ(parks.IncomePerSec(), 2);
  EXPECT_DOUBLE_EQ(park.mTipVal(), 10);
  // FactoryMgr adds up registered income sources, so it reports 0 until the parks are registered.
  EXPECT_DOUBLE_EQ(Tidewell::FactoryMgr::Instance().IncomeBasePerSec(), 0);
  Tidewell::FactoryMgr::Instance().RegIncome(&parks);
  EXPECT_DOUBLE_EQ(Tidewell::FactoryMgr::Instance().IncomeBasePerSec(), 1);

  // Going from level 9 to 10 through OnUpMainLV also adds a second seat, which is the factor 2
  // below; SetLevel alone adds none. The result is about 8 coins per second.
  park.BlockOfType(ProducerType::A)->SetLevel(9);
  park.BlockOfType(ProducerType::A)->OnUpMainLV();
  EXPECT_DOUBLE_EQ(parks.IncomeBasePerSec(), 2 * 39.98009254208864 / 5 * 0.5);

  struct Gate {
    int level;
    float secs;
  };
  // Each level takes 0.4 seconds off the 3 second wait, up to five levels, so levels 5 and 9 both
  // give 1 second. The expected values use the same float arithmetic because the comparison is
  // exact.
  for (const Gate g : {Gate{0, 3.0f}, Gate{1, 3.0f - 0.4f}, Gate{5, 3.0f - 0.4f * 5}, Gate{9, 3.0f - 0.4f * 5}}) {
    park.SetCashierSpeedLevel(g.level);
    EXPECT_EQ(park.mCashierQuerySecs(), g.secs) << g.level;
  }
}

TEST_F(FactoryDataMgrTest, SeatSlotsAndAgentTemplatesComeFromTheirPlaceInThePark) {
  FactoryDataMgr& parks = StartParks();
  FactoryInfo& park = *parks.CurFactoryInfo();
  // The slot is the number of seats the block already has: 0 at first, then 2 after the unlock and
  // level 10 have each added one. Block B counts separately and stays at 0.
  EXPECT_EQ(park.TakeProducerPos(ProducerType::A), 0);
  park.BlockOfType(ProducerType::A)->OnUnlock();
  park.BlockOfType(ProducerType::A)->SetLevel(9);
  park.BlockOfType(ProducerType::A)->OnUpMainLV();
  EXPECT_EQ(park.TakeProducerPos(ProducerType::A), 2);
  EXPECT_EQ(park.TakeProducerPos(ProducerType::B), 0);

  // A later cashier is not the first one, so it takes the second template in the list.
  Tidewell::RobotInfo& helper = *park.OnSuccessGenRobot(RobotType::Cashier, true);
  EXPECT_FALSE(helper.mIsFirstCashier);
  EXPECT_EQ(park.RobotInfoOfID(1)->Prefab(), "Cashier");
  EXPECT_EQ(helper.Prefab(), "Helper");
  // Prefab reads the lists on every call. With a single cashier template left the helper falls
  // back to it, and with an empty customer list the robot type's own name is used.
  launch->mCashiers = {"Only"};
  EXPECT_EQ(helper.Prefab(), "Only");
  launch->mCustomers.clear();
  EXPECT_EQ(park.RobotInfoOfID(2)->Prefab(), "Customer");

  // Cashier speed levels leave customers at 3.0.
  park.SetCashierSpeedLevel(2);
  EXPECT_FLOAT_EQ(helper.mMoveSpeed(), 3.6f);
  EXPECT_FLOAT_EQ(park.RobotInfoOfID(2)->mMoveSpeed(), 3.0f);
}

TEST_F(FactoryDataMgrTest, ABlockShowsOnceEveryLowerBlockIsUnlocked) {
  Store().SetInt("Fac_CurFacID", 2);
  FactoryInfo& park = *StartParks().CurFactoryInfo();
  const auto shown = [&park] {
    std::string text;
    for (const ProducerType type : {ProducerType::A, ProducerType::B, ProducerType::C, ProducerType::D}) {
      text += park.IsBlockShow(type) ? '1' : '0';
    }
    return text;
  };
  EXPECT_EQ(shown(), "1000");
  // B is unlocked but stays hidden, because A below it is still locked. Once A follows, C shows as
  // well, and D waits for C.
  park.BlockOfType(ProducerType::B)->OnUnlock();
  EXPECT_EQ(shown(), "1000");
  park.BlockOfType(ProducerType::A)->OnUnlock();
  EXPECT_EQ(shown(), "1110");
}

TEST_F(FactoryDataMgrTest, ASeatOfABlockTheParkDoesNotListIsSkipped) {
  // Seat 40 names a block outside park 1, and seat 41 uses a lower-case type that must still be
  // read as B.
  Store().SetString("Fac_1_ProducerIDs", "40,41");
  Store().SetString("Fac_1_Producer_40_Type", "E");
  Store().SetInt("Fac_1_Producer_40_Unlocked", 1);
  Store().SetString("Fac_1_Producer_41_Type", "b");
  Store().SetInt("Fac_1_Producer_41_Unlocked", 1);
  engine::LogCapture log;
  FactoryDataMgr& parks = StartParks();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Fac_1_Producer_40: park 1 has no block E"));
  FactoryInfo& park = *parks.CurFactoryInfo();
  EXPECT_EQ(park.ProducerInfoOfID(40)->mProducerBlockInfo(), nullptr);
  EXPECT_EQ(park.ProducerInfoOfID(41)->mProducerType(), ProducerType::B);
  EXPECT_EQ(park.BlockOfType(ProducerType::E), nullptr);
  // Seat 40 stays in the park without a block and earns nothing, so the income of 20 comes from
  // seat 41 alone.
  EXPECT_DOUBLE_EQ(parks.IncomeBasePerSec(), 400.0 / 10 * 0.5);
}

TEST_F(FactoryDataMgrTest, EveryParkKeySurvivesARestartInItsStoredForm) {
  FactoryDataMgr& parks = StartParks();
  FactoryInfo& park = *parks.CurFactoryInfo();
  Coins().AddCoin(1e6);
  park.BlockOfType(ProducerType::A)->Unlock();
  // Nine upgrades take A from level 1 to 10 and add its second seat. With B's one seat that makes
  // the three producers expected after the restart.
  for (int i = 0; i < 9; ++i) park.BlockOfType(ProducerType::A)->UpMainLV();
  park.BlockOfType(ProducerType::B)->Unlock();
  park.BlockOfType(ProducerType::B)->SetSpeedMultiLevel(1);
  park.BlockOfType(ProducerType::B)->SetPriceMultiVal(1.25f);
  park.SetPriceMultiVal(1.5f);
  park.SetPriceMultiLevel(2);
  park.SetOpenBox(true);
  park.SetUpgradeADNum(3);
  // Needed for entry, which requires every block at the maximum level.
  Complete(park);
  parks.UnlockNextAndEnter();
  // Goes to park 2, on top of its starting 5, hence 17.5 after the restart.
  Coins().AddCoin(12.5);
  const double income = parks.IncomeBasePerSec();
  const double firstIncome = parks.FactoryOfID(1)->IncomeBasePerSec();
  const std::vector<std::string> before = StoredKeys();

  FactoryDataMgr& again = Restart();
  EXPECT_EQ(StoredKeys(), before);
  EXPECT_EQ(again.mCurFacID(), 2);
  EXPECT_EQ(Coins().mCoin(), 17.5);
  EXPECT_DOUBLE_EQ(again.IncomeBasePerSec(), income);
  EXPECT_DOUBLE_EQ(again.FactoryOfID(1)->IncomeBasePerSec(), firstIncome);
  FactoryInfo& first = *again.FactoryOfID(1);
  EXPECT_EQ(first.mProducers().size(), 3u);
  // B needs 10 seconds at first, and the one speed level set above halves that.
  EXPECT_EQ(first.BlockOfType(ProducerType::B)->ProduceSecs(), 5.0f);
  EXPECT_TRUE(first.RobotInfoOfID(1)->mIsFirstCashier);

  // A change of kind would break reading values saved earlier, even if a round trip still passed.
  // Coins and diamonds are text, multipliers are floats, and counters, levels and flags are ints.
  const std::vector<std::pair<std::string, engine::PrefKind>> forms = {
      {"Fac_CurFacID", engine::PrefKind::Int},          {"Fac_1_Coin", engine::PrefKind::Text},
      {"Fac_1_Unlocked", engine::PrefKind::Int},        {"Fac_1_PriceVal", engine::PrefKind::Float},
      {"Fac_1_ProducerIDs", engine::PrefKind::Text},    {"Fac_1_ProducerBlock_A_LV", engine::PrefKind::Int},
      {"Fac_1_Producer_4_Type", engine::PrefKind::Text}, {"Fac_1_Producer_5_Pos", engine::PrefKind::Int},
      {"Global_Diamond", engine::PrefKind::Text},       {"Fac_1_ProducerBlock_B_PriceVal", engine::PrefKind::Float}};
  for (const auto& [key, kind] : forms) EXPECT_EQ(Store().KindOf(key), kind) << key;
  EXPECT_EQ(Store().GetString("Fac_1_Producer_4_Type"), "A");
  EXPECT_EQ(Store().GetInt("Fac_1_ProducerBlock_A_LV"), 10);
  // The flag is stored as an int, so the text getter finds nothing while the int getter gives 1.
  EXPECT_EQ(Store().GetString("Fac_1_OpenBox").empty(), true);
  EXPECT_EQ(Store().GetInt("Fac_1_OpenBox"), 1);
}

}  // namespace
