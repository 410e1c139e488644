/*
 * Checks how the buff manager grants, combines, saves and ends its buffs. A timed profit buff is
 * kept as an end time on the wall clock and saved, so it outlives the manager, while a boost does
 * not. Run moves game time and wall clock together and lets the manager update; advancing the
 * clock alone changes the time left without an update. The tests use that difference to tell a
 * multiplier that has lapsed from the event that announces it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "park/BoostFixture.h"
#include "shell/events/BoostEvents.h"

using Pebblekit::EventManager;
using Tidewell::BufferMgr;
using Tidewell::BuffType;

namespace {

// Keeps the open flags in the order they arrive, so a test can check the sequence as well as the
// number. It hears nothing sent before it was created.
class BoostListener : public engine::Trackable {
 public:
  BoostListener() {
    EventManager::AddListener(this, &BoostListener::OnProfit);
    EventManager::AddListener(this, &BoostListener::OnSpeed);
    EventManager::AddListener(this, &BoostListener::OnAutoOpen);
    EventManager::AddListener(this, &BoostListener::OnPulse);
  }
  void OnProfit(const LGEventProfitOpen& evt) { profit.push_back(evt.mIsOpen); }
  void OnSpeed(const LGEventSpeedBoostOpen& evt) { speed.push_back(evt.mIsOpen); }
  void OnAutoOpen(const LGEventAutoCollectOpen& evt) { autoOpen.push_back(evt.mIsOpen); }
  void OnPulse(const LGEventAutoCollectTrigger&) { ++pulses; }
  std::vector<bool> profit, speed, autoOpen;
  int pulses = 0;
};

class CountingObserver : public Pebblekit::Observer {
 public:
  void ReCompute() override { ++count; }
  int count = 0;
};

using BufferMgrTest = BoostTest;

// -1 asks for the default length, 60 s here. Time is added to the running end and not to the
// present: the third grant, made 30 s in, moves the end from 120 to 180 and so leaves 150 s.
TEST_F(BufferMgrTest, ProfitGrantsStackOnTheWallClock) {
  const std::int64_t start = Util::CurrentSeconds();
  Buffs().OpenProfitBuff(-1);
  Buffs().OpenProfitBuff(-1);
  EXPECT_EQ(Buffs().BuffOfType(BuffType::Profit_2).mEndTime->Val(), start + 120);
  clock.Advance(30);
  Buffs().OpenProfitBuff(-1);
  EXPECT_EQ(Buffs().BuffOfType(BuffType::Profit_2).mEndTime->Val(), start + 180);
  EXPECT_EQ(Store().GetString("Buff_Profit_2_EndTime", ""), std::to_string(start + 180));
  EXPECT_FLOAT_EQ(Buffs().QueryProfitMulti(), 2.0f);
  EXPECT_FLOAT_EQ(Buffs().QueryProfitMultiTime(), 150.0f);
}

TEST_F(BufferMgrTest, MultipliersCombineAndAnExpiryIsAnnouncedWithinASecond) {
  BoostListener listener;
  CountingObserver prices;
  Buffs().mProfitSubject().Register(prices);
  Buffs().OpenProfitBuffForever();
  Buffs().OpenProfitBuffOfType(BuffType::Profit_5, 10);
  EXPECT_FLOAT_EQ(Buffs().QueryProfitMulti(), 10.0f);
  Run(10.0f);
  // The multiplier drops from 2 x 5 = 10 to 2 as soon as the end time is reached; the closing
  // event may come up to a second later, hence the further run.
  EXPECT_FLOAT_EQ(Buffs().QueryProfitMulti(), 2.0f);
  Run(1.1f);
  EXPECT_EQ(listener.profit, (std::vector<bool>{true, true, false}));
  // Two grants and one expiry each make the observer compute again.
  EXPECT_EQ(prices.count, 3);
  EXPECT_EQ(Buffs().BuffOfType(BuffType::Profit_5).mEndTime->Val(), 0);
  EXPECT_TRUE(std::isinf(Buffs().QueryProfitMultiTimeOfType(BuffType::Profit_2)));
  EXPECT_TRUE(std::isinf(Buffs().BuffOfType(BuffType::Profit_2).LeftTimeOfDouble()));
  EXPECT_EQ(Buffs().QueryProfitMultiTimeOfType(BuffType::Profit_5), 0.0f);
}

// The values step around -1, which is not refused because it stands for the default length. With
// that default set to 0, even -1 gives nothing.
TEST_F(BufferMgrTest, GrantsWithoutTimeGiveNothing) {
  for (std::int64_t secs : {std::int64_t{0}, std::int64_t{-2}, std::int64_t{-3600}}) {
    SCOPED_TRACE(secs);
    BoostListener listener;
    engine::LogCapture log;
    Buffs().OpenProfitBuffOfType(BuffType::Profit_5, secs);
    EXPECT_FALSE(Buffs().ProfitOpenOfType(BuffType::Profit_5));
    EXPECT_EQ(Buffs().BuffOfType(BuffType::Profit_5).mEndTime->Val(), 0);
    EXPECT_TRUE(listener.profit.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused"));
  }
  dataMgr->MaxProfitSecs = 0;
  Buffs().OpenProfitBuff(-1);
  EXPECT_FALSE(Buffs().ProfitOpen());
}

TEST_F(BufferMgrTest, ARestartKeepsTimedBuffsAndEndsTheBoost) {
  Buffs().OpenBoost();
  Buffs().OpenProfitBuffOfType(BuffType::Profit_5, 100);
  Buffs().OpenProfitBuffOfType(BuffType::Profit_2, 5);
  // Half of the 100 s of Profit_5 is gone and the 5 s of Profit_2 are long over, but no update has
  // run to announce it.
  clock.Advance(50);
  BufferMgr::DestroyInstance();
  Pebblekit::CfgPublicData::Reset();
  BufferMgr::Create();
  // Created after the new manager, so it would miss an event sent during creation. The closing of
  // Profit_2 must come from a later update.
  BoostListener listener;
  EXPECT_FALSE(Buffs().BoostOpen());
  EXPECT_FLOAT_EQ(Buffs().GetBoostSpeedMul(), 1.0f);
  EXPECT_TRUE(Buffs().ProfitOpenOfType(BuffType::Profit_5));
  EXPECT_FALSE(Buffs().ProfitOpen());
  EXPECT_FLOAT_EQ(Buffs().QueryProfitMulti(), 5.0f);
  EXPECT_FLOAT_EQ(Tidewell::ParkSeams::Boosts().QueryProfitMulti(), 5.0f);
  // The expiry check runs about once a second: nothing by 0.9 s, then by 1.1 s a single closing
  // event, after which the stored end is cleared to 0.
  Run(0.9f);
  EXPECT_TRUE(listener.profit.empty());
  Run(0.2f);
  EXPECT_EQ(listener.profit, (std::vector<bool>{false}));
  EXPECT_EQ(Buffs().BuffOfType(BuffType::Profit_2).mEndTime->Val(), 0);
}

// The second boost starts with 10 s or more still left, and the time must be the plain length
// again, not the sum. At vault level 2 the effect is 0.1 x 2 + 1 = 1.2, and 60 x 1.2 = 72 s.
TEST_F(BufferMgrTest, ABoostRestartsWithItsFullLengthWhichTheVaultLengthens) {
  struct Case {
    int vaultLevel;
    float length;
  };
  // ExtendBoostTime's effect: 0.1 x level + 1.
  const Case cases[] = {{0, 60.0f}, {2, 72.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vaultLevel);
    parktest::OneVault vaults(Tidewell::VaultType::ExtendBoostTime, 0.1f * static_cast<float>(c.vaultLevel) + 1.0f);
    if (c.vaultLevel > 0) Tidewell::ParkSeams::Install(&vaults);
    BoostListener listener;
    Buffs().OpenBoost();
    Run(50.0f);
    Buffs().OpenBoost();
    EXPECT_NEAR(Buffs().GetBoostTime(), c.length, 1e-3f);
    Run(c.length - 0.5f);
    EXPECT_TRUE(Buffs().BoostOpen());
    EXPECT_FLOAT_EQ(Tidewell::ParkSeams::Boosts().GetBoostSpeedMul(), 2.0f);
    Run(1.0f);
    EXPECT_FALSE(Buffs().BoostOpen());
    // With no boost running, the time reads as the full length of the next one and not as 0.
    EXPECT_EQ(Buffs().GetBoostTime(), Buffs().BoostLength());
    EXPECT_EQ(listener.speed, (std::vector<bool>{true, true, false}));
    // The seam holds a pointer to the local vaults object, so it must be cleared before the object
    // goes out of scope.
    Tidewell::ParkSeams::Install(static_cast<Tidewell::IVaultReads*>(nullptr));
  }
}

// Two pulses a second give 60 in 30 s. Over 70 s there are 120 and not 140, so the window closes
// after 60 s. The frame of 0.25 s adds up without rounding error, which keeps the counts exact.
TEST_F(BufferMgrTest, TheAutoCollectWindowPulsesUntilItCloses) {
  BoostListener listener;
  Buffs().OpenAutoCollect();
  Run(30.0f, 0.25f);
  EXPECT_TRUE(Buffs().AutoCollectOpen());
  EXPECT_EQ(listener.pulses, 60);
  Run(40.0f, 0.25f);
  EXPECT_FALSE(Buffs().AutoCollectOpen());
  EXPECT_EQ(listener.pulses, 120);
  EXPECT_EQ(listener.autoOpen, (std::vector<bool>{true, false}));
}

// The end time stays fixed while the clock moves: an hour back leaves 60 + 3600 = 3660 s. Going
// forward 3661 s ends 1 s past it, so LeftTime is negative while the query stops at 0.
TEST_F(BufferMgrTest, TheClockSetBackLengthensAndForwardEndsATimedBuff) {
  Buffs().OpenProfitBuff(60);
  clock.Advance(-3600);
  EXPECT_NEAR(Buffs().QueryProfitMultiTime(), 3660.0f, 1.0f);
  clock.Advance(3600 + 61);
  EXPECT_FALSE(Buffs().ProfitOpen());
  EXPECT_EQ(Buffs().QueryProfitMultiTime(), 0.0f);
  EXPECT_LT(Buffs().BuffOfType(BuffType::Profit_2).LeftTime(), 0);
}

}  // namespace
