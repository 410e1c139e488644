/*
 * Runs the ad manager against a simulated ad network, stepping frames by hand so that waits can be
 * counted in frames. An interstitial has to pass the open cool-down and then the interval between
 * ads; a rewarded show needs a loaded ad, and its done action runs a short time after the reward
 * is earned. Changed settings take effect by resetting SDKBundle, setting the telemetry again and
 * then starting the ads. Counts and flags live in the preference store, so they carry over when a
 * test plays a second run of the app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "AdsFixture.h"
#include "sdk/analytics/FBMgr.h"

using engine::AdFormat;
using Kestrel::AdManager;

class AdManagerTest : public AdsFixture {
 protected:
  // Steps frames until the first interstitial is allowed; returns that frame's number (1 = the first).
  int FrameOfFirstAllowance(AdManager& ads, float frameTime, int limit) {
    // The check follows the step, so an allowance that already stood before the call is reported
    // as frame 1. The result is -1 if limit frames pass without one.
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1, frameTime);
      if (ads.IsReadyInterTime()) return frame;
    }
    return -1;
  }
};

TEST_F(AdManagerTest, FirstRunWaitsTheFirstOpenCoolDownOnScaledTimeAndLaterRunsTheShorterOne) {
  AdManager& ads = StartAds();
  // The flag is already spent when start-up returns, though this run still gets the long wait of
  // 180 s.
  EXPECT_EQ(Prefs().GetInt("AD_IS_FIRST_OPEN", 0), -1);
  EXPECT_EQ(ads.CutdownOpenTime(), 180.0f);
  // 359 frames of 0.5 s make 179.5 s, one frame short of the cool-down.
  EXPECT_EQ(FrameOfFirstAllowance(ads, 0.5f, 359), -1);
  ads.ShowInterstitialAD();
  EXPECT_TRUE(log.Contains("【Skip Inter! CutDown Open Time"));
  EXPECT_EQ(ads.InterstitialAdCount(), 0);
  Frames(1, 0.5f);  // frame 360: 180 s of 0.5 s frames
  EXPECT_TRUE(ads.IsReadyInterTime());
  EXPECT_EQ(ads.CutdownOpenTime(), 0.0f);
  EXPECT_EQ(ads.InterIntervalTime(), 10.0f);
  ads.ShowInterstitialAD();
  EXPECT_EQ(ads.InterstitialAdCount(), 1);
  EXPECT_EQ(Prefs().GetInt("PLAYER_INTERSTITIAL_AD_COUNT", 0), 1);
  EXPECT_EQ(telemetry.attributionEvents, (std::vector<std::string>{"ad_Interstitial_Count_1"}));

  // The next run of the app.
  engine::Scene::Reset();
  // The preference store is left alone, so the new manager finds the first open spent and the
  // count at 1. Its wait is 60 s, or 120 frames of 0.5 s.
  ResetAds();
  AdManager& again = StartAds();
  EXPECT_EQ(again.CutdownOpenTime(), 60.0f);
  EXPECT_EQ(again.InterstitialAdCount(), 1);
  EXPECT_EQ(FrameOfFirstAllowance(again, 0.5f, 500), 120);
}

// The open cool-down is stored on disk as soon as the ad layer starts, so a crash before the game's next
// save cannot make the next run a first open again; without the cool-down nothing is flushed.
TEST_F(AdManagerTest, StartingWithTheOpenCoolDownFlushesTheStoreAndWithoutItDoesNot) {
  const std::filesystem::path file = engine::DataFolder::Get() / "prefs.db";
  // Opens the file afresh on each call, so it sees what was written to disk and not values still
  // held in the current store's memory.
  const auto onDisk = [&](std::string_view key) { return engine::PrefStore::OpenFile(file)->GetInt(key, 0); };
  engine::PrefStore::SetCurrent(engine::PrefStore::OpenFile(file));
  // Set but not saved here; finding it on disk afterwards shows that start-up flushes the whole
  // store and not just its own flag.
  Prefs().SetInt("PLAYER_AD_COUNT", 4);
  StartAds();
  EXPECT_EQ(onDisk("AD_IS_FIRST_OPEN"), -1);
  EXPECT_EQ(onDisk("PLAYER_AD_COUNT"), 4);

  engine::Scene::Reset();
  ResetAds();
  // Without this the values flushed by the first half would still be on disk and hide the result
  // of the second.
  std::filesystem::remove(file);
  WriteSettings(R"({"enableOpenIntervalTime": false})");
  SDKBundle::Reset();
  SDKBundle::SetTelemetry(&telemetry);
  engine::PrefStore::SetCurrent(engine::PrefStore::OpenFile(file));
  StartAds();
  EXPECT_EQ(Prefs().GetInt("AD_IS_FIRST_OPEN", 0), 1);
  // The flag is 1 in memory but the file yields the default 0, so nothing was flushed.
  EXPECT_EQ(onDisk("AD_IS_FIRST_OPEN"), 0);
  // Puts a memory store back, so that later code does not go on using the file.
  engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
}

TEST_F(AdManagerTest, TimeScaleZeroHoldsTheCoolDown) {
  AdManager& ads = StartAds();
  Frames(10, 0.5f);
  // Passing false stops scaled time and true starts it again. The ten frames before took 5 s off
  // the 180, and the thousand after it must take nothing.
  Kestrel::Bundles::Internal::Analytics::FBMgr::OnHideUnity(false);
  Frames(1000, 0.5f);
  EXPECT_EQ(ads.CutdownOpenTime(), 175.0f);
}

TEST_F(AdManagerTest, WithoutTheOpenCoolDownTheFirstFrameAllowsAndIntervalsFollow) {
  WriteSettings(R"({"androidRewardAdUnitID": "rv-unit", "androidInterstitialAdUnitID": "inter-unit",
                    "enableOpenIntervalTime": false})");
  SDKBundle::Reset();
  SDKBundle::SetTelemetry(&telemetry);
  AdManager& ads = StartAds();
  // The flag stays at 1, because a run without the cool-down does not use up the first open.
  EXPECT_EQ(Prefs().GetInt("AD_IS_FIRST_OPEN", 0), 1);
  EXPECT_EQ(FrameOfFirstAllowance(ads, 0.1f, 5), 1);
  Frames(10);
  ASSERT_TRUE(ads.IsInterstitialADReady());
  ads.ShowInterstitialAD();
  // The first show starts the interval, so this one is refused at once and the count stays at 1.
  ads.ShowInterstitialAD();
  EXPECT_EQ(ads.InterstitialAdCount(), 1);
  EXPECT_TRUE(log.Contains("【Skip Inter! IsRemoveAD_False:InterTime_False"));
  Frames(3);  // the interstitial closes (0.3 s) and the interval restarts from 0
  EXPECT_LT(ads.CurInterTime(), 0.15f);
  // 10 s at 0.5 s a frame is 20 frames. A start below 0.15 s does not shorten that: 19 more frames
  // reach at most 9.65 s.
  EXPECT_EQ(FrameOfFirstAllowance(ads, 0.5f, 100), 20);
}

TEST_F(AdManagerTest, NoInterstitialLoadedReportsOncePerFiveSecondsAndRequestsNothing) {
  // A fill rate of 0 makes the loads fail, and no latency makes them fail at once.
  engine::SimulatorSettings::SetSection("adInterstitial", {{"fillRate", 0.0}, {"loadLatency", 0.0}});
  WriteSettings(R"({"androidInterstitialAdUnitID": "inter-unit", "enableOpenIntervalTime": false})");
  SDKBundle::Reset();
  SDKBundle::SetTelemetry(&telemetry);
  AdManager& ads = StartAds();
  Frames(1);
  // Taken after start-up has made its own requests, so any rise would come from the two shows
  // below.
  const int loads = engine::AdNetwork::LoadCount(AdFormat::Interstitial);
  ads.ShowInterstitialAD();
  ads.ShowInterstitialAD();
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Interstitial_Not_Load"), 1u);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Interstitial), loads);
  // 51 frames of 0.1 s make 5.1 s, just past the five seconds in which a repeated report is held
  // back.
  Frames(51);
  ads.ShowInterstitialAD();
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Interstitial_Not_Load"), 2u);
}

TEST_F(AdManagerTest, RewardedShowFunnelAndItsDoneActionAFifthOfASecondLater) {
  AdManager& ads = StartAds();
  Frames(30);
  ASSERT_TRUE(ads.IsRewardADReady());
  double earnedAt = -1.0;
  double doneAt = -1.0;
  Handler().OnRVRewardUserEvent.Add([&] { earnedAt = engine::Time::elapsed(); });
  ads.ShowRewardAD("CommonAD_Offline", [&] { doneAt = engine::Time::elapsed(); }, nullptr);
  EXPECT_EQ(ads.AdName(), "CommonAD_Offline");
  EXPECT_EQ(services.Count("analytics", "design", "ad_aa_Reward_Showed:ad_CommonAD_Offline_Reward_Showed"), 1u);
  // Short frames of 0.02 s keep the measured delay fine enough: the done action is due 0.1 s after
  // the reward and may come up to one frame late.
  for (int i = 0; i < 30 && doneAt < 0.0; ++i) Frames(1, 0.02f);
  ASSERT_GT(earnedAt, 0.0);
  EXPECT_GE(doneAt - earnedAt, 0.1 - 1e-6);
  EXPECT_LT(doneAt - earnedAt, 0.1 + 0.02 + 1e-6);
  // The placement name is cleared once the done action has run; after a failed show it stays.
  EXPECT_FALSE(ads.AdName());
  EXPECT_EQ(ads.RewardAdCount(), 1);
  EXPECT_EQ(Prefs().GetInt("PLAYER_AD_COUNT", 0), 1);
  EXPECT_FALSE(ads.IsReadyInterTime());
  EXPECT_EQ(ads.CurInterTime(), 0.0f) << "the interval restarts when the done action runs";
  EXPECT_EQ(Design("ad_aa_Total_Event:ad_CommonAD"),
            (std::vector<std::string>{"ad_aa_Total_Event:ad_CommonAD_Offline_Reward_BtnClick",
                                      "ad_aa_Total_Event:ad_CommonAD_Offline_Reward_Showed",
                                      "ad_aa_Total_Event:ad_CommonAD_Offline_Reward_Done"}));
  // Positions in the recorded list give the order of the two events.
  const auto done = std::find(telemetry.designEvents.begin(), telemetry.designEvents.end(),
                              "ad_aa_Total_Event:ad_CommonAD_Offline_Reward_Done");
  const auto total = std::find(telemetry.designEvents.begin(), telemetry.designEvents.end(),
                               "ad_aa_Total_Event:ad_Total_Reward_Done");
  EXPECT_LT(done, total) << "the wrapper's own telemetry follows all listeners";
}

TEST_F(AdManagerTest, EveryEarnedRewardPaysItsOwnDoneActionEvenWhenTheNextShowComesFirst) {
  AdManager& ads = StartAds();
  Frames(30);
  ASSERT_TRUE(ads.IsRewardADReady());
  std::vector<std::string> granted;
  ads.ShowRewardAD("CommonAD_Income", [&] { granted.push_back("Income"); }, nullptr);
  // The social service covers the game right after the reward: scaled time stops.
  Handler().OnRVRewardUserEvent.Add([] { Kestrel::Bundles::Internal::Analytics::FBMgr::OnHideUnity(false); });
  Frames(10);
  ASSERT_EQ(ads.RewardAdCount(), 1);
  ASSERT_TRUE(ads.IsRewardADReady()) << "the next ad loaded on unscaled time";
  ads.ShowRewardAD("CommonAD_Boost", [&] { granted.push_back("Boost"); }, nullptr);
  Frames(10);
  EXPECT_EQ(ads.RewardAdCount(), 2);
  EXPECT_TRUE(granted.empty()) << "done actions wait while the time scale is 0";
  Kestrel::Bundles::Internal::Analytics::FBMgr::OnHideUnity(true);
  Frames(3);
  // Both actions run, in the order they were earned. If the manager held a single pending action,
  // the second show would overwrite Income.
  EXPECT_EQ(granted, (std::vector<std::string>{"Income", "Boost"}));
}

TEST_F(AdManagerTest, NoRewardedReadyRunsNothingAndReportsOncePerFiveSeconds) {
  engine::SimulatorSettings::SetSection("adRewarded", {{"fillRate", 0.0}, {"loadLatency", 0.0}});
  AdManager& ads = StartAds();
  Frames(2);
  EXPECT_FALSE(ads.IsRewardADReady());
  int ran = 0;
  ads.ShowRewardAD("CommonAD_Spin", [&] { ++ran; }, [&] { ++ran; });
  ads.ShowRewardAD("CommonAD_Spin", [&] { ++ran; }, [&] { ++ran; });
  // 4.9 s after the first report the third call is still held back; the two frames further down
  // bring it to 5.1 s and a new report.
  Frames(49);
  ads.ShowRewardAD("CommonAD_Spin", [&] { ++ran; }, [&] { ++ran; });
  // With no ad ready, neither the done nor the failed action runs.
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_CommonAD_Spin_Reward_BtnClick"), 1u);
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Reward_Not_Load"), 1u);
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_CommonAD_Spin_Reward_Not_Load"), 1u);
  Frames(2);
  // Null actions are accepted here, as no ad is ready.
  ads.ShowRewardAD("CommonAD_Spin", nullptr, nullptr);
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_CommonAD_Spin_Reward_BtnClick"), 2u);
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Reward_Not_Load"), 2u);
}

TEST_F(AdManagerTest, FailedShowRunsTheFailedActionOnceAndKeepsThePlacement) {
  AdManager& ads = StartAds();
  Frames(30);
  // The ad has loaded by now, so it is the show that fails and not the load.
  engine::AdNetwork::ForceShow(AdFormat::Rewarded, engine::AdShowOutcome::Fail("no"));
  int done = 0;
  int failed = 0;
  ads.ShowRewardAD("CommonAD_Shop", [&] { ++done; }, [&] { ++failed; });
  Frames(10);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(ads.AdName(), "CommonAD_Shop");
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_CommonAD_Shop_Reward_FailedShow"), 1u);
}

TEST_F(AdManagerTest, CountMilestonesGoToAttributionAtOneFiveAndEachFiveUpToTwenty) {
  AdManager& ads = StartAds();
  // Sets the counts directly, without showing ads. 25 is a multiple of five but past the last
  // milestone, so it is stored and not reported.
  for (int count = 1; count <= 25; ++count) ads.SetRewardAdCount(count);
  EXPECT_EQ(telemetry.attributionEvents,
            (std::vector<std::string>{"ad_Reward_Count_1", "ad_Reward_Count_5", "ad_Reward_Count_10",
                                      "ad_Reward_Count_15", "ad_Reward_Count_20"}));
  EXPECT_EQ(Prefs().GetInt("PLAYER_AD_COUNT", 0), 25);
}

TEST_F(AdManagerTest, InitRunsOnceAndReadsTheStoredFlags) {
  // Both flags must be stored before StartAds, which reads them.
  Prefs().SetInt("REMOVE_NO_KEY", 1);
  Prefs().SetInt("AD_IS_FIRST_OPEN", 7);
  AdManager& ads = StartAds();
  ads.Init();
  EXPECT_TRUE(ads.IsRemoveAD());
  EXPECT_EQ(ads.CutdownOpenTime(), 60.0f) << "a stored value other than 1 reads false";
  // A second Init adds no second listener; with two, one reward would be handled twice.
  EXPECT_EQ(Handler().OnRVRewardUserEvent.Count(), 1u);
}

TEST_F(AdManagerTest, WithTheRemoveAdsFlagReadyStillMeansAShowPays) {
  for (const double fillRate : {0.0, 1.0}) {
    SCOPED_TRACE(fillRate);
    // Each pass needs a fresh manager, as the fill rate set below has to be in place before the
    // ads start.
    engine::Scene::Reset();
    ResetAds();
    engine::SimulatorSettings::SetSection("adRewarded",
                                          {{"fillRate", fillRate}, {"loadLatency", 0.0}, {"displayTime", 0.3}});
    Prefs().SetInt("REMOVE_NO_KEY", 1);
    AdManager& ads = StartAds();
    Frames(30);
    const bool ready = ads.IsRewardADReady();
    int done = 0;
    ads.ShowRewardAD("CommonAD_Spin", [&] { ++done; }, nullptr);
    Frames(30);
    EXPECT_EQ(ready, fillRate > 0.0);
    // The flag gives no free rewards: with fill rate 0 the manager is not ready and nothing is
    // paid, with 1 it is ready and pays once.
    EXPECT_EQ(done, ready ? 1 : 0);
  }
}
