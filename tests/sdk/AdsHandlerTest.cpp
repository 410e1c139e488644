/*
 * Drives the ad handler through the simulated ad network and checks when it loads, retries, shows
 * and reports interstitial, rewarded and banner ads. Each test starts the ad layer, moves time on
 * with Frames, and then compares three views of the same run: the network's load counts, the
 * handler's state and events, and the recorded telemetry. The telemetry object holds what the
 * bundle reports as design and attribution events, while services holds what reaches the engine
 * services themselves. Forced outcomes and simulator sections must be set before the load or show
 * they are meant to affect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"

using engine::AdFormat;
using engine::AdLoadOutcome;
using engine::AdShowOutcome;

class AdsHandlerTest : public AdsFixture {
 protected:
  // The network never finishes initialising, so only the loads a test asks for go out.
  void StartWithoutAutoLoads() {
    // Replaces the zero latency from SetUp, so it has to come before StartAds. The frames a test
    // runs add up to far less than 1000 seconds.
    engine::SimulatorSettings::SetSection("adNetwork", {{"initLatency", 1000.0}});
    StartAds();
  }
};

// The two first requests are staggered. After 9 frames the rewarded load is still held back, and
// after 12 it has gone out, so the two checks bracket its one second delay.
TEST_F(AdsHandlerTest, FreshStartRequestsTheInterstitialAtOnceTheRewardedASecondLaterAndNoBanner) {
  StartAds();
  EXPECT_TRUE(Handler().IsInitSuccess());
  EXPECT_EQ(Handler().interId, "inter-unit");
  Frames(1);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Interstitial), 1);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Rewarded), 0);
  Frames(8);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Rewarded), 0);
  Frames(3);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Rewarded), 1);
  // The settings enable the banner, yet no load goes out over these further frames, because
  // nothing has called ShowBanner.
  Frames(30);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Banner), 0);
  EXPECT_TRUE(Handler().IsInterstitialADReady());
  EXPECT_TRUE(Handler().IsRewardADReady());
  // The whole list is compared, so an extra, missing or reordered design event with this prefix
  // fails the test.
  EXPECT_EQ(Design(), (std::vector<std::string>{"ad_aa_Total_Event:ad_Total_Interstitial_Request",
                                                "ad_aa_Total_Event:ad_Total_Interstitial_Loaded",
                                                "ad_aa_Total_Event:ad_Total_Reward_Request",
                                                "ad_aa_Total_Event:ad_Total_Reward_Loaded"}));
  EXPECT_TRUE(log.Contains("【Ads Initialized】"));
}

TEST_F(AdsHandlerTest, LoadsFailingAtOnceRetryTwiceThenWaitThreeSecondsAndASuccessResets) {
  StartWithoutAutoLoads();
  // Each forced outcome answers one load. Three are queued, so the fourth load gets the network's
  // normal answer and succeeds.
  for (int i = 0; i < 3; ++i) engine::AdNetwork::ForceLoad(AdFormat::Interstitial, AdLoadOutcome::Fail("no fill"));
  engine::Time::SetClockRate(0.0f);  // no scaled time passes; answers still come
  Handler().LoadInterAD();
  Frames(5);
  // With the clock stopped, three loads can only mean that the first two retries need no scaled
  // time. The third failure sets a wait of 3 seconds, which cannot run out until the clock moves
  // again.
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Interstitial), 3);
  EXPECT_FLOAT_EQ(Handler().Timer(RequestType::Inter)->WaitTime(), 3.0f);
  EXPECT_EQ(Handler().Timer(RequestType::Inter)->RequestCount(), 3);
  EXPECT_TRUE(Handler().IsRequestInFlight(RequestType::Inter)) << "the retry waits for its timer";

  engine::Time::SetClockRate(1.0f);
  // Five steps of 0.5 make 2.5 seconds, still short of the 3 second wait. The sixth step reaches
  // 3.0 and sends the fourth load.
  Frames(5, 0.5f);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Interstitial), 3);
  Frames(1, 0.5f);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Interstitial), 4);
  Frames(1);
  EXPECT_TRUE(Handler().IsInterstitialADReady());
  // The success puts the count back from 3 to 0, so a later failure starts again with quick
  // retries.
  EXPECT_EQ(Handler().Timer(RequestType::Inter)->RequestCount(), 0);
  EXPECT_TRUE(Handler().IsReadyRequest(RequestType::Inter));
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Interstitial_LoadFailed:no fill"), 3u);
}

// A second load call, a show without a ready ad and a load call halfway through the latency all
// fall within the first request. None of them may add a load or a second Request event.
TEST_F(AdsHandlerTest, OneRequestOfATypeInFlightWhateverAsksForIt) {
  engine::SimulatorSettings::SetSection("adInterstitial", {{"loadLatency", 1.0}});
  StartWithoutAutoLoads();
  Handler().LoadInterAD();
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Interstitial), 1) << "a ready timer sends in the first step";
  Handler().LoadInterAD();
  Handler().ShowInterstitialAD();
  Frames(5);
  Handler().LoadInterAD();
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Interstitial), 1);
  // Together with the 5 frames above this passes the one second latency, so the fill arrives and
  // the in-flight mark clears.
  Frames(6);
  EXPECT_TRUE(Handler().IsInterstitialADReady());
  EXPECT_FALSE(Handler().IsRequestInFlight(RequestType::Inter));
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Interstitial_Request"), 1u);
}

TEST_F(AdsHandlerTest, FailedShowsReloadAndTheRewardedEventComesBeforeItsTelemetry) {
  StartAds();
  Frames(30);
  ASSERT_TRUE(Handler().IsRewardADReady());
  ASSERT_TRUE(Handler().IsInterstitialADReady());
  // Stores how many FailedShow events were already recorded each time the handler raises its
  // event, which makes the order of the two visible.
  std::vector<std::size_t> telemetryAtEvent;
  Handler().OnRVFailedToShowEvent.Add(
      [&] { telemetryAtEvent.push_back(CountDesign("ad_aa_Total_Event:ad_Total_Reward_FailedShow:cannot show")); });
  int interClosed = 0;
  Handler().OnInterCloseEvent.Add([&] { ++interClosed; });
  engine::AdNetwork::ForceShow(AdFormat::Rewarded, AdShowOutcome::Fail("cannot show"));
  engine::AdNetwork::ForceShow(AdFormat::Interstitial, AdShowOutcome::Fail("busy"));
  Handler().ShowRewardAD();
  Handler().ShowInterstitialAD();
  Frames(30);
  // One entry with the value 0 proves two things: the event fired once, and it fired before the
  // telemetry was written. The count of 1 on the next line shows that the telemetry did follow.
  EXPECT_EQ(telemetryAtEvent, (std::vector<std::size_t>{0}));
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Reward_FailedShow:cannot show"), 1u);
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Interstitial_FailedShow:busy"), 1u);
  // A show that fails never opened, so it must not be reported to listeners as a close.
  EXPECT_EQ(interClosed, 0);
  // One load comes from the start and one from the reload after the failed show.
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Rewarded), 2);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Interstitial), 2);
  EXPECT_TRUE(Handler().IsInterstitialADReady()) << "interstitials recover after a failed show";
}

// Boot must run before StartAds, because the installer it finds decides IsCheckKey. With a
// sideloaded install the shown event, the Showed design events and the impression revenue stay
// out, while the reward, its count and its Done event still come through.
TEST_F(AdsHandlerTest, NonStoreInstallReportsNoOpenedAdsButTheRest) {
  Boot("com.example.sideload");
  ASSERT_FALSE(Kestrel::Bundles::Internal::ZKSDKBundleBehaviour::IsCheckKey());
  StartAds();
  Frames(30);
  int interShown = 0;
  int rewards = 0;
  Handler().OnInterShownEvent.Add([&] { ++interShown; });
  Handler().OnRVRewardUserEvent.Add([&] { ++rewards; });
  Handler().ShowInterstitialAD();
  Handler().ShowRewardAD();
  Handler().ShowBanner();
  Frames(30);
  EXPECT_EQ(interShown, 0);
  EXPECT_EQ(rewards, 1);
  for (const std::string& id : telemetry.designEvents) EXPECT_EQ(id.find("Showed"), std::string::npos) << id;
  EXPECT_EQ(telemetry.attributionEvents, (std::vector<std::string>{"ad_Reward_Count_1"}));
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Reward_Done"), 1u);
  // The banner's Showed event goes to the analytics service even here; only the bundle's design
  // events leave it out.
  EXPECT_EQ(services.Count("analytics", "ad", "ad_Total_Banner_Showed"), 1u);
  EXPECT_TRUE(services.Ids("analytics", "impression_revenue").empty());
}

// The counterpart of the sideloaded case: the same shows now raise the shown event and send
// design, attribution and revenue records. The 0 after the colon is the minute count, as only a
// few frames have passed.
TEST_F(AdsHandlerTest, StoreInstallReportsOpenedAdsWithTheMinuteCount) {
  Boot("com.android.vending");
  ASSERT_TRUE(Kestrel::Bundles::Internal::ZKSDKBundleBehaviour::IsCheckKey());
  StartAds();
  Frames(30);
  int interShown = 0;
  Handler().OnInterShownEvent.Add([&] { ++interShown; });
  Handler().ShowInterstitialAD();
  // Lets the interstitial's display time run out before the rewarded ad opens, which keeps the
  // order expected in the lists below.
  Frames(10);
  Handler().ShowRewardAD();
  Frames(10);
  EXPECT_EQ(interShown, 1);
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:minutes_Ad_Interstitial:0"), 1u);
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Interstitial_Showed"), 1u);
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:minutes_Ad_Reward:0"), 1u);
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Reward_Showed"), 1u);
  EXPECT_EQ(telemetry.attributionEvents, (std::vector<std::string>{"ad_Total_Interstitial_Showed",
                                                                  "ad_Total_Reward_Showed", "ad_Reward_Count_1"}));
  EXPECT_EQ(services.Ids("analytics", "ad"),
            (std::vector<std::string>{"ad_Total_Interstitial_Showed", "ad_Total_Reward_Showed"}));
  EXPECT_EQ(services.Ids("analytics", "impression_revenue"),
            (std::vector<std::string>{"interstitial", "rewarded_video"}));
}

TEST_F(AdsHandlerTest, BannerFollowsItsSwitchAndShowsAgainAfterHide) {
  WriteSettings(R"({"androidRewardAdUnitID": "rv-unit", "androidInterstitialAdUnitID": "inter-unit",
                    "androidBannerAdUnitID": "banner-unit", "enableBanner": false})");
  // The settings file is written first and the bundle reset after it, so that the new switch is
  // read. The recorder is then set again.
  SDKBundle::Reset();
  SDKBundle::SetTelemetry(&telemetry);
  StartAds();
  // 50 is the height given while no banner view exists. Once a view has been made the value is
  // larger, as the last height check shows.
  EXPECT_FLOAT_EQ(Handler().GetBannerHeigh(), 50.0f);
  Handler().ShowBanner();
  Frames(30);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Banner), 0);

  WriteSettings(R"({"androidRewardAdUnitID": "rv-unit", "androidInterstitialAdUnitID": "inter-unit",
                    "androidBannerAdUnitID": "banner-unit", "enableBanner": true})");
  SDKBundle::Reset();
  SDKBundle::SetTelemetry(&telemetry);
  int shown = 0;
  int paid = 0;
  Handler().OnBannerShownEvent.Add([&] { ++shown; });
  Handler().OnBannerPaidEvent.Add([&](engine::PaidImpression, std::shared_ptr<engine::BannerSlot>) { ++paid; });
  // StartAds is not called again after the switch changes, so the load that follows shows that
  // ShowBanner goes by the current setting.
  Handler().ShowBanner();
  Frames(30);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Banner), 1);
  EXPECT_TRUE(Handler().IsBannerLoad());
  EXPECT_TRUE(Handler().IsBannerShow());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(paid, 1);
  Handler().HideBanner();
  EXPECT_FALSE(Handler().IsBannerShow());
  // Showing again reuses the loaded view: the shown event fires a second time, but the Loaded
  // event is still counted once at the end.
  Handler().ShowBanner();
  EXPECT_TRUE(Handler().IsBannerShow());
  EXPECT_EQ(shown, 2);
  EXPECT_GT(Handler().GetBannerHeigh(), 50.0f);
  EXPECT_EQ(CountDesign("ad_aa_Total_Event:ad_Total_Banner_Loaded"), 1u);
}

TEST_F(AdsHandlerTest, BannerHiddenBeforeItsLoadCompletesLoadsHidden) {
  struct Case {
    const char* name;
    int framesBeforeShow;
    bool viewMade;
  };
  // Just after the start the banner's timer still holds the stagger of the first requests; later the
  // request goes out at once and its fill is on the way.
  for (const Case c : {Case{"request waiting for its timer", 1, false}, Case{"fill on the way", 200, true}}) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh run, with load counts at 0 and the banner's timer holding its
    // stagger again.
    engine::Scene::Reset();
    ResetAds();
    engine::SimulatorSettings::SetSection("adBanner", {{"loadLatency", 0.5}});
    StartAds();
    Frames(c.framesBeforeShow);
    int shown = 0;
    int paid = 0;
    Handler().OnBannerShownEvent.Add([&] { ++shown; });
    Handler().OnBannerPaidEvent.Add([&](engine::PaidImpression, std::shared_ptr<engine::BannerSlot>) { ++paid; });
    Handler().ShowBanner();
    // The height tells whether a view exists yet: after 1 frame the request still waits for its
    // timer, after 200 frames ShowBanner makes the view at once.
    ASSERT_EQ(Handler().GetBannerHeigh() > 50.0f, c.viewMade);
    Handler().HideBanner();
    Frames(200);
    // Hiding does not cancel the request. The banner loads once and stays hidden until the next
    // ShowBanner, which then needs no new load.
    EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Banner), 1);
    EXPECT_TRUE(Handler().IsBannerLoad());
    EXPECT_FALSE(Handler().IsBannerShow());
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(paid, 0) << "a hidden view makes no impression";
    Handler().ShowBanner();
    EXPECT_TRUE(Handler().IsBannerShow());
    EXPECT_EQ(shown, 1);
  }
}

TEST_F(AdsHandlerTest, RewardEarnedAfterTheCloseAndItsPaidValueStillArrive) {
  // Puts the earned and paid callbacks after the close, the order in which a handler that drops
  // its ad on close would lose both.
  engine::SimulatorSettings::SetSection(
      "adRewarded", {{"loadLatency", 0.0}, {"displayTime", 0.3}, {"paidMicros", 1234567},
                     {"callbackOrder", {"opened", "closed", "earned", "paid"}}});
  Kestrel::Bundles::Internal::Analytics::SingularMgr::Instance().Init();
  StartAds();
  Frames(30);
  ASSERT_TRUE(Handler().IsRewardADReady());
  int rewards = 0;
  std::vector<std::shared_ptr<engine::RewardedSlot>> paidAds;
  Handler().OnRVRewardUserEvent.Add([&] { ++rewards; });
  Handler().OnRVPaidEvent.Add([&](engine::PaidImpression, std::shared_ptr<engine::RewardedSlot> ad) { paidAds.push_back(ad); });
  Handler().ShowRewardAD();
  Frames(10);
  EXPECT_EQ(rewards, 1);
  ASSERT_EQ(paidAds.size(), 1u);
  // The paid event still carries its ad, although the close has already requested the next one.
  EXPECT_TRUE(paidAds[0]);
  EXPECT_EQ(engine::AdNetwork::LoadCount(AdFormat::Rewarded), 2) << "the close asked for the next ad";
  const auto records = services.Ids("attribution", "ad_revenue");
  ASSERT_EQ(records.size(), 1u);
  const engine::TelemetryEvent& record = services.Events()[services.Events().size() - 1];
  EXPECT_EQ(record.fields["network"], "SimulatedNetworkAdapter");
  // 1234567 micros divided by 1000000 gives 1.234567. The tolerance allows for the single
  // precision the revenue is computed in.
  EXPECT_NEAR(record.fields["revenue"].get<double>(), 1.234567, 1e-6);
}
