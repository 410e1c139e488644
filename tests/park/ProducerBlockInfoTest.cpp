/*
 * Drives single producer blocks through the park tables and compares their prices, times, stars
 * and checks with worked values. Each test starts the parks and then either sets a level directly,
 * to read derived numbers, or goes through the paid calls, to follow coins, seats and events.
 * Boosts, vaults and skins enter through fakes installed in the park seams before the parks start.
 * Since a block caches its price, several tests read it, change one input and read it again, which
 * fails if that input does not refresh the cache.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "park/ParkFixture.h"
#include "shell/events/ParkEvents.h"

using Pebblekit::CheckStatus;
using Pebblekit::EventManager;
using Tidewell::FactoryInfo;
using Tidewell::ProducerBlockInfo;
using Tidewell::ProducerType;

namespace {

// Loads the three-park table in the constructor, so a test can still load another table before it
// calls StartParks.
class ProducerBlockInfoTest : public ParkTest {
 protected:
  ProducerBlockInfoTest() { LoadTables(parktest::kThreeParks); }

  FactoryInfo& Park(int id) { return *Tidewell::FactoryDataMgr::Instance()->FactoryOfID(id); }
  ProducerBlockInfo& Block(int park, ProducerType type) { return *Park(park).BlockOfType(type); }
};

TEST_F(ProducerBlockInfoTest, PricesRideTimesAndCostsFollowLevelAndTier) {
  StartParks();
  struct Case {
    int park;
    ProducerType type;
    int level;
    double price;
    float secs;
    double upCost;
  };
  // Price grows by 1.08 per level and doubles at the first star: at level 10 block A gives 10 *
  // 1.08^9 * 2 = 39.98, against 18.51 at level 9. The upgrade cost grows by 1.2 per level without
  // any star jump, so at level 10 it is 6 * 1.2^9 = 30.96.
  const Case cases[] = {
      {1, ProducerType::A, 1, 10, 5, 6},
      {1, ProducerType::A, 2, 10.8, 5, 7.2},
      {1, ProducerType::A, 9, 18.509302102818816, 5, 25.798901760000002},
      {1, ProducerType::A, 10, 39.98009254208864, 5, 30.958682112000004},
      {1, ProducerType::B, 1, 400, 10, 300},
      {2, ProducerType::C, 1, 16000, 15, 15000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ProducerBlockInfo& block = Block(c.park, c.type);
    block.SetLevel(c.level);
    EXPECT_DOUBLE_EQ(block.UnitPrice(), c.price);
    EXPECT_EQ(block.ProduceSecs(), c.secs);
    EXPECT_DOUBLE_EQ(block.UpMainLVCost(), c.upCost);
  }
  const double unlockCosts[] = {5, 250, 12500};
  for (int t = 0; t < 3; ++t) EXPECT_EQ(Block(2, static_cast<ProducerType>(t)).UnlockCost(), unlockCosts[t]);
}

TEST_F(ProducerBlockInfoTest, StarsRunInBandsOfLevels) {
  struct Case {
    int level;
    int star;
    float progress;
  };
  // Bands start at 10, 25, 50, 75, 100 and 150, and the progress is the share of the band already
  // covered: level 24 is 14 levels into the 15 from 10 to 25. Each edge is tested from both sides,
  // where an off-by-one would show. From 150 on there is no further band, so the progress stays at
  // 1.
  const Case cases[] = {{1, 0, 0.1f},   {9, 0, 0.9f},    {10, 1, 0.0f},  {24, 1, 14.0f / 15.0f}, {25, 2, 0.0f},
                        {49, 2, 0.96f}, {50, 3, 0.0f},   {74, 3, 0.96f}, {75, 4, 0.0f},          {99, 4, 0.96f},
                        {100, 5, 0.0f}, {149, 5, 0.98f}, {150, 6, 1.0f}, {400, 6, 1.0f}};
  for (const Case& c : cases) {
    const auto [star, progress] = ProducerBlockInfo::Level2Star(c.level);
    EXPECT_EQ(star, c.star) << c.level;
    EXPECT_EQ(progress, c.progress) << c.level;
  }
}

TEST_F(ProducerBlockInfoTest, AtTheParksMaximumTheProgressIsFull) {
  LoadTables("p\nIndex\tProducerTypes\tMaxBlockLV\tUnlockCost\n1\tA\t120\t0\n");
  StartParks();
  ProducerBlockInfo& block = Block(1, ProducerType::A);
  // Level 120 lies 20 levels into the band from 100 to 150, which would read as 0.4. Because the
  // park ends here, the progress must be reported as full.
  block.SetLevel(120);
  EXPECT_EQ(block.mStarLevel(), 5);
  EXPECT_EQ(block.mFacMaxStarLevel(), 5);
  EXPECT_EQ(block.mStarProgress(), 1.0f);
  EXPECT_TRUE(block.mIsMaxLevel());
}

TEST_F(ProducerBlockInfoTest, TheProfitFactorCountsTheBoostVaultOnlyWhileABuffRuns) {
  parktest::FakeBoosts boosts;
  parktest::FakeVaults vaults;
  Tidewell::ParkSeams::Install(&boosts);
  Tidewell::ParkSeams::Install(&vaults);
  StartParks();
  ProducerBlockInfo& block = Block(1, ProducerType::A);
  vaults.SetLevel(2);
  // The vault alone changes nothing without a running buff. This read also fills the cached price,
  // so the later reads prove that it was refreshed.
  EXPECT_DOUBLE_EQ(block.UnitPrice(), 10);
  boosts.profit = 10;
  // Setting the fake's field tells nobody; the block learns of the new profit only through this
  // notification.
  boosts.subject.Notify();
  // The factor is multiplied in float and widened afterwards, as 10.0f * 1.2f. Multiplying in
  // double would give a slightly different number and fail the comparison.
  EXPECT_DOUBLE_EQ(block.UnitPrice(), 10 * static_cast<double>(10.0f * 1.2f));
  vaults.SetLevel(3);
  EXPECT_DOUBLE_EQ(block.UnitPrice(), 10 * static_cast<double>(10.0f * 1.3f));
}

TEST_F(ProducerBlockInfoTest, TheCachedPriceFollowsEveryMultiplierItDependsOn) {
  StartParks();
  ProducerBlockInfo& block = Block(1, ProducerType::B);
  EXPECT_DOUBLE_EQ(block.UnitPrice(), 400);
  block.SetPriceMultiVal(1.5f);
  Park(1).SetPriceMultiVal(2.0f);
  // The block's own multiplier and the park's multiply together: 400 * 1.5 * 2 = 1200. Level 10
  // then adds the star's doubling and 1.08^9, about 1.999.
  EXPECT_DOUBLE_EQ(block.UnitPrice(), 1200);
  block.SetLevel(10);
  EXPECT_DOUBLE_EQ(block.UnitPrice(), 1200 * 2 * 1.9990046271044321);
  block.SetSpeedMultiLevel(2);
  EXPECT_EQ(block.ProduceSecs(), 2.5f);
}

TEST_F(ProducerBlockInfoTest, WornItemsAddTheirShareAndItemsWithoutARowAreSkipped) {
  parktest::FakeSkins skins;
  skins.worn[0] = Tidewell::SkinGrade::Common;
  skins.worn[2] = Tidewell::SkinGrade::Rare;
  Tidewell::ParkSeams::Install(&skins);
  StartParks();
  // The shares are added to the base and not compounded: 400 + 12 + 36 = 448, where 1.03 * 1.09
  // would give 449.08.
  EXPECT_DOUBLE_EQ(Block(1, ProducerType::B).UnitPrice(), 400 + 400 * 0.03 + 400 * 0.09);
}

TEST_F(ProducerBlockInfoTest, ARideNeverTakesNoTime) {
  StartParks();
  ProducerBlockInfo& block = Block(1, ProducerType::A);
  // The speed level divides the ride time, so high levels push it towards 0. The lower limit must
  // hold even at 100000, far past the point where the plain quotient would still be useful.
  for (const int speedLevel : {9, 40, 200, 100000}) {
    block.SetSpeedMultiLevel(speedLevel);
    EXPECT_GE(block.ProduceSecs(), ProducerBlockInfo::kMinProduceSecs) << speedLevel;
  }
}

TEST_F(ProducerBlockInfoTest, ChecksGiveTheFirstFailingReason) {
  StartParks();
  ProducerBlockInfo& block = Block(1, ProducerType::A);
  // Takes the starting 5 coins away, so the block is both locked and unaffordable. The upgrade
  // check must name the lock first.
  Coins().AddCoin(-5);
  EXPECT_EQ(block.CanUpMainLV().mCheckStatus, CheckStatus::Fail_Locked);
  EXPECT_EQ(block.CanUnlock().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
  Coins().AddCoin(5);
  EXPECT_TRUE(block.CanUnlock().mSuccess);
  block.Unlock();
  EXPECT_EQ(Coins().mCoin(), 0);
  EXPECT_EQ(block.CanUnlock().mCheckStatus, CheckStatus::Fail_Unlocked);
  EXPECT_EQ(block.CanUpMainLV().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
  Coins().AddCoin(6);
  EXPECT_TRUE(block.CanUpMainLV().mSuccess);
  block.SetLevel(10);
  Coins().AddCoin(1e9);
  // A billion coins rule out the price as the reason, leaving the park's cap of 10.
  EXPECT_EQ(block.CanUpMainLV().mCheckStatus, CheckStatus::Fail_MAX);

  engine::LogCapture log;
  const double coins = Coins().mCoin();
  // A refused upgrade returns 0, changes neither level nor coins, and shows the player a tip,
  // which is visible here only through the log.
  EXPECT_EQ(block.UpMainLV(), 0);
  EXPECT_EQ(block.mLevel(), 10);
  EXPECT_EQ(Coins().mCoin(), coins);
  EXPECT_TRUE(log.Contains("MsgTipWindow"));
}

// Keeps the seat ids in the order they arrive and only counts the upgrades and unlocks. A test
// creates it before the first unlock so that no event is missed.
class BlockEvents : public engine::Trackable {
 public:
  BlockEvents() {
    EventManager::AddListener(this, &BlockEvents::OnSeat);
    EventManager::AddListener(this, &BlockEvents::OnUpgrade);
    EventManager::AddListener(this, &BlockEvents::OnUnlock);
  }
  void OnSeat(const Tidewell::LGEventAddProducer& evt) { seats.push_back(evt.mProducerID); }
  void OnUpgrade(const Tidewell::LGEventUpgradeBlock&) { ++upgrades; }
  void OnUnlock(const Tidewell::LGEventUnlockBlock&) { ++unlocks; }
  std::vector<int> seats;
  int upgrades = 0;
  int unlocks = 0;
};

TEST_F(ProducerBlockInfoTest, UnlockAndLevelUpAddSeatsAndDiamondsAtTheirLevels) {
  StartParks();
  ProducerBlockInfo& block = Block(1, ProducerType::A);
  BlockEvents events;
  block.Unlock();
  EXPECT_EQ(events.unlocks, 1);
  EXPECT_EQ(events.seats, (std::vector<int>{4}));
  Coins().AddCoin(1000);
  // The nine upgrades from level 1 to 10 cost about 125 coins together, so 1000 never run short.
  // The return value is the number of diamonds earned: 0 up to level 9, then 1 at level 10.
  for (int level = 2; level <= 9; ++level) EXPECT_EQ(block.UpMainLV(), 0);
  EXPECT_EQ(calls.rateShown, 0);
  EXPECT_EQ(block.UpMainLV(), 1);
  EXPECT_EQ(block.mLevel(), 10);
  EXPECT_EQ(events.seats, (std::vector<int>{4, 5}));
  EXPECT_EQ(events.upgrades, 9);
  EXPECT_EQ(Coins().mDiamond(), 1);
  EXPECT_EQ(calls.rateShown, 1);
  EXPECT_EQ(Park(1).mProducers()[1]->mProducerPos(), 1);

  // At the cap a further OnUpMainLV must not repeat the rewards of level 10, so the seats and
  // diamonds stay as they were.
  block.SetLevel(10);
  EXPECT_EQ(block.OnUpMainLV(), 0);
  EXPECT_EQ(events.seats.size(), 2u);
  EXPECT_EQ(Coins().mDiamond(), 1);
}

TEST_F(ProducerBlockInfoTest, TheSecondSeatsRatePromptBelongsToTheFirstPark) {
  StartParks();
  Block(2, ProducerType::A).OnUnlock();
  // SetLevel jumps to 9 without paying, so the next step alone reaches level 10 and adds the
  // second seat.
  Block(2, ProducerType::A).SetLevel(9);
  Block(2, ProducerType::A).OnUpMainLV();
  EXPECT_EQ(Park(2).mProducers().size(), 2u);
  EXPECT_EQ(calls.rateShown, 0);
}

}  // namespace
