/*
 * Drives FlyMgr through simulated time and checks when a flyer goes out and how long a side button
 * stays. Run advances the frames and ticks the manager, which counts curShowFlyTime up to a minute
 * while no flyer is out, and the announcements land in events.seen as text. Tests move between
 * states by setting the timer, the ad state or the hero check and then running more frames.
 */
#include "monetisation/fly/FlyMgr.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/events/Send.h"
#include "monetisation/FlySpinFixture.h"
#include "park/model/ParkSeams.h"

namespace {

using montest::FlySpinTest;
using Strings = std::vector<std::string>;

class FlyMgrTest : public FlySpinTest {
 protected:
  FlyMgr& fly = FlyMgr::Create();
};

TEST_F(FlyMgrTest, AFlyerGoesOutEveryMinuteWithoutOneOnScreenAndOnlyWhileAnAdCanBeShown) {
  // No ad: each try restarts the timer and shows nothing.
  Run(60.5f);
  EXPECT_FALSE(fly.IsShowFly);
  // The try at 60 seconds failed for lack of an ad, so only about half a second has built up
  // since.
  EXPECT_LT(fly.curShowFlyTime, 1.0f);
  EXPECT_EQ(events.seen, Strings{});

  SetAdLoaded(true);
  // Clears what the first part left over, so that 59.8 seconds fall just short of the minute and
  // 0.3 more go past it.
  fly.curShowFlyTime = 0.0f;
  Run(59.8f);
  EXPECT_EQ(events.seen, Strings{});
  Run(0.3f);
  EXPECT_TRUE(fly.IsShowFly);
  EXPECT_EQ(events.seen, Strings{"ShowFlyReward"});

  // While the flyer is out the timer stands.
  Run(120.0f);
  EXPECT_EQ(fly.curShowFlyTime, 0.0f);
  EXPECT_EQ(events.seen, Strings{"ShowFlyReward"});
}

TEST_F(FlyMgrTest, ASideButtonStaysItsSecondsAndEveryChangeIsAnnounced) {
  fly.OpenFlyBtn(FlyRewardType::Coin);
  // Opening a button that is already shown announces nothing: the list at the end holds a single
  // "true".
  fly.OpenFlyBtn(FlyRewardType::Coin);
  const FlyBtnLogic& coin = *fly.FlyBtnOf(FlyRewardType::Coin);
  EXPECT_TRUE(coin.IsShowFlyBtn());
  EXPECT_FLOAT_EQ(coin.mFlyBtnLeftTime(), 15.0f);
  Run(10.0f);
  EXPECT_NEAR(coin.mFlyBtnLeftTime(), 5.0f, 0.01f);
  Run(5.1f);
  EXPECT_FALSE(coin.IsShowFlyBtn());
  EXPECT_EQ(coin.mFlyBtnLeftTime(), 0.0f);
  // Closing announces also when the button is hidden already.
  fly.CloseFlyBtn(FlyRewardType::Coin);
  EXPECT_EQ(events.seen, (Strings{"ShowFlyBtn Coin true", "ShowFlyBtn Coin false", "ShowFlyBtn Coin false"}));
}

TEST_F(FlyMgrTest, TheAddHeroKindFollowsItsCheckAndClosesOnAParkChange) {
  EXPECT_TRUE(fly.IsFlyTypeEnable(FlyRewardType::AddHero));
  fly.OpenFlyBtn(FlyRewardType::AddHero);
  // A park change closes the button even though the hero check still allows this kind.
  Pebblekit::Send::SendMsg(Pebblekit::SendType::FactoryChange, {});
  EXPECT_FALSE(fly.FlyBtnOf(FlyRewardType::AddHero)->IsShowFlyBtn());

  // The park model's check arrives through its seam; a "no" closes a shown button on the next frame.
  fly.OpenFlyBtn(FlyRewardType::AddHero);
  // Captured by reference, so the check answers with the current value of this local whenever the
  // manager asks.
  bool allowed = false;
  Tidewell::ParkSeams::Fly().SetCheckAddHero([&allowed] { return allowed; });
  Run(0.1f);
  EXPECT_FALSE(fly.FlyBtnOf(FlyRewardType::AddHero)->IsShowFlyBtn());
  EXPECT_FALSE(fly.IsFlyTypeEnable(FlyRewardType::AddHero));
  EXPECT_TRUE(fly.IsFlyTypeEnable(FlyRewardType::Profit));

  engine::LogCapture log;
  // A kind that its check refuses is not opened at all, and the refusal is logged with the kind's
  // name.
  fly.OpenFlyBtn(FlyRewardType::AddHero);
  EXPECT_FALSE(fly.FlyBtnOf(FlyRewardType::AddHero)->IsShowFlyBtn());
  EXPECT_TRUE(log.Contains("FlyMgr IsFlyTypeEnable false AddHero"));
}

}  // namespace
