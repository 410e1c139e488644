/*
 * Checks the simulated ad network frame by frame: when loads, shows and initialization answer, in
 * which order, and what settings and forced outcomes change about it. Each test writes its
 * settings, issues requests and then advances the player with Steps, since callbacks are expected
 * during a step and not inside the call that asked for them. The step counts therefore belong to
 * the latencies and display times set beside them. The formats covered are rewarded, interstitial
 * and banner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AdNetworkBanner.h"
#include "engine/services/AdNetworkInterstitial.h"
#include "engine/services/AdNetworkRewarded.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SimulatorSettings.h"

namespace {

class AdNetworkTest : public ::testing::Test {
 protected:
  // Settings and forced outcomes are set through static calls, so without this reset one test
  // could inherit those of another. The player member already exists when it runs.
  void SetUp() override { engine::StaticResets::ResetAll(); }
  void Steps(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) player.Step(dt);
  }

  engine::Player player;
};

// With frames of 0.1 s, two steps reach 0.2 s and stay below the latency of 0.25 s; the third
// reaches 0.3 s and must deliver the ad.
TEST_F(AdNetworkTest, LoadAnswersOnALaterFrameAfterTheLatency) {
  engine::SimulatorSettings::SetSection("adRewarded", {{"loadLatency", 0.25}});
  std::shared_ptr<engine::RewardedSlot> loaded;
  bool answered = false;
  engine::RewardedSlot::Load("unit", {}, [&](std::shared_ptr<engine::RewardedSlot> ad, std::optional<engine::AdFailure> e) {
    answered = true;
    loaded = ad;
    EXPECT_FALSE(e);
  });
  EXPECT_FALSE(answered);
  Steps(2);
  EXPECT_FALSE(answered);
  Steps(1);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->IsReadyToShow());
  EXPECT_EQ(loaded->AdUnitId(), "unit");
  ASSERT_TRUE(loaded->Source());
  EXPECT_EQ(engine::AdNetwork::LoadCount(engine::AdFormat::Rewarded), 1);
}

TEST_F(AdNetworkTest, FillRateAndForcedOutcomesDecideLoads) {
  engine::SimulatorSettings::SetSection("adInterstitial", {{"fillRate", 0.0}, {"loadFailMessage", "nothing here"}});
  // Applies to one load only: the first request is filled despite the fill rate of 0, and the
  // later ones fall back to the rate and fail with the configured message.
  engine::AdNetwork::ForceLoad(engine::AdFormat::Interstitial, engine::AdLoadOutcome::Fill());
  std::vector<std::string> results;
  const auto record = [&](std::shared_ptr<engine::InterstitialSlot> ad, std::optional<engine::AdFailure> e) {
    // Reads the failure only when there is no ad, so it depends on a failed load always bringing
    // one.
    results.push_back(ad ? "ad" : e->message);
  };
  engine::InterstitialSlot::Load("unit", {}, record);
  engine::InterstitialSlot::Load("unit", {}, record);
  engine::InterstitialSlot::Load("", {}, record);
  Steps(6);
  EXPECT_EQ(results, (std::vector<std::string>{"ad", "nothing here", "nothing here"}));
}

TEST_F(AdNetworkTest, RewardedShowFollowsTheCallbackOrderAndIsSpentAfterwards) {
  engine::SimulatorSettings::SetSection(
      "adRewarded", {{"loadLatency", 0.0}, {"displayTime", 1.0}, {"paidMicros", 1234567},
                     {"callbackOrder", {"opened", "earned", "paid", "closed"}}});
  std::shared_ptr<engine::RewardedSlot> ad;
  // The shared pointer is copied out of the callback, which keeps the ad alive for the rest of the
  // test.
  engine::RewardedSlot::Load("unit", {}, [&](auto loaded, auto) { ad = loaded; });
  Steps(1);
  ASSERT_TRUE(ad);
  std::vector<std::string> got;
  ad->OnShown.Add([&] { got.push_back("opened"); });
  ad->OnPaidImpression.Add([&](engine::PaidImpression v) { got.push_back("paid " + std::to_string(v.micros)); });
  ad->OnDismissed.Add([&] { got.push_back("closed"); });
  ad->Show([&](engine::Reward) { got.push_back("earned"); });
  // Show must not call back at once, yet the ad stops being ready immediately, so a second show
  // cannot be started in between.
  EXPECT_TRUE(got.empty());
  EXPECT_FALSE(ad->IsReadyToShow());
  Steps(1);
  EXPECT_EQ(got, (std::vector<std::string>{"opened"}));
  // Eleven steps make about 1.1 s, past the display time of 1 s. The reward precedes the payment
  // because the configured order says so.
  Steps(10);
  EXPECT_EQ(got, (std::vector<std::string>{"opened", "earned", "paid 1234567", "closed"}));

  std::optional<std::string> failure;
  ad->OnShowFailed.Add([&](engine::AdFailure e) { failure = e.message; });
  ad->Show(nullptr);
  Steps(1);
  // An empty optional is unequal to any text, so this also catches a failure callback that never
  // came.
  EXPECT_EQ(failure, "The ad has already been shown.");
}

TEST_F(AdNetworkTest, ForcedShowFailureClosedEarlyAndDestroyedAds) {
  engine::SimulatorSettings::SetSection("adRewarded", {{"loadLatency", 0.0}, {"displayTime", 0.0}});
  std::vector<std::shared_ptr<engine::RewardedSlot>> ads;
  for (int i = 0; i < 3; ++i) engine::RewardedSlot::Load("unit", {}, [&](auto ad, auto) { ads.push_back(ad); });
  Steps(1);
  ASSERT_EQ(ads.size(), 3u);
  // Forced show outcomes are used up in the order of the shows: the first ad fails, the second
  // closes without a reward, and none is left for the third.
  engine::AdNetwork::ForceShow(engine::AdFormat::Rewarded, engine::AdShowOutcome::Fail("boom"));
  engine::AdNetwork::ForceShow(engine::AdFormat::Rewarded, engine::AdShowOutcome::ClosedEarly());
  std::vector<std::string> got;
  for (std::size_t i = 0; i < ads.size(); ++i) {
    const std::string n = std::to_string(i);
    // The number is captured by value because it changes with each pass, while the list lives
    // outside the loop and is shared by reference.
    ads[i]->OnShowFailed.Add([&got, n](engine::AdFailure e) { got.push_back(n + " failed " + e.message); });
    ads[i]->OnDismissed.Add([&got, n] { got.push_back(n + " closed"); });
    ads[i]->Show([&got, n](engine::Reward) { got.push_back(n + " earned"); });
  }
  // Destroyed after Show but before the next step, so its callbacks are still pending and must not
  // arrive: the list has no entry for ad 2.
  ads[2]->Destroy();
  Steps(2);
  EXPECT_EQ(got, (std::vector<std::string>{"0 failed boom", "1 closed"}));
}

TEST_F(AdNetworkTest, BannerPaysPerLoadOnlyWhileVisible) {
  engine::SimulatorSettings::SetSection("adBanner", {{"loadLatency", 0.0}, {"paidMicros", 700}});
  engine::SimulatorSettings::SetSection("adNetwork", {{"density", 2.0}, {"screenWidthDp", 400}});
  const auto size = engine::AdSize::FullWidthStrip();
  EXPECT_EQ(size.width, 400);
  EXPECT_EQ(size.height, 60);
  auto banner = engine::BannerSlot::Create("unit", size, engine::AdPosition::Bottom);
  // The height in pixels is the 60 of the size times the density of 2.
  EXPECT_FLOAT_EQ(banner->HeightPixels(), 120.0f);
  int loads = 0;
  std::vector<std::int64_t> paid;
  banner->OnFilled.Add([&] { ++loads; });
  banner->OnPaidImpression.Add([&](engine::PaidImpression v) { paid.push_back(v.micros); });
  banner->RequestFill({});
  Steps(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(paid, (std::vector<std::int64_t>{700}));
  // A hidden banner still loads, so the load count rises to 2, but the payment list keeps its
  // single entry.
  banner->Hide();
  banner->RequestFill({});
  Steps(2);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(paid.size(), 1u);
  banner->Destroy();
  // A request after Destroy must have no effect; the load count stays at 2.
  banner->RequestFill({});
  Steps(2);
  EXPECT_EQ(loads, 2);
}

TEST_F(AdNetworkTest, InitializeCompletesOnALaterFrame) {
  bool done = false;
  engine::AdNetwork::Initialize([&] { done = true; });
  // Neither the callback nor the flag may change inside the call itself, so callers can rely on a
  // later frame.
  EXPECT_FALSE(done);
  EXPECT_FALSE(engine::AdNetwork::IsInitialized());
  Steps(3);
  EXPECT_TRUE(done);
  EXPECT_TRUE(engine::AdNetwork::IsInitialized());
}

}  // namespace

namespace {

TEST_F(AdNetworkTest, APresentingAdReleasedByItsOwnerStillDeliversItsCallbacks) {
  engine::SimulatorSettings::SetSection("adRewarded", {{"loadLatency", 0.0}, {"displayTime", 0.5}});
  std::shared_ptr<engine::RewardedSlot> ad;
  engine::RewardedSlot::Load("unit", {}, [&](auto loaded, auto) { ad = loaded; });
  Steps(1);
  ASSERT_TRUE(ad);
  int earned = 0;
  ad->Show([&](engine::Reward) { ++earned; });
  // Drops the test's own reference while the ad is showing. The reward is due within the ten
  // steps, 1 s against a display time of 0.5 s, so something other than the caller must keep the
  // ad alive until then.
  ad.reset();
  Steps(10);
  EXPECT_EQ(earned, 1);
}

}  // namespace
