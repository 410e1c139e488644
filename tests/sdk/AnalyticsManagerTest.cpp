/*
 * Checks how analytics calls travel from the bundle and the analytics manager to the analytics,
 * attribution and social services. Attribution starts inside Initialize, while the social service
 * answers some frames later, so its events are stored until it runs and are then sent. The tests
 * read the results from the service recorder, and the last one covers version comparison, which
 * needs no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/AppVersion.h"
#include "engine/services/TelemetryFile.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/Tracking.h"

using Kestrel::Bundles::Internal::Analytics::AnalyticsManager;
using Kestrel::Bundles::Internal::Analytics::FBMgr;
using Kestrel::Bundles::Internal::Analytics::SingularMgr;

class AnalyticsManagerTest : public AdsFixture {};

TEST_F(AnalyticsManagerTest, InitializeStartsSocialAndAttributionAndCarriesTheBundlesDesignEvents) {
  WriteSettings(R"({"SingularAPIkey": "key-abc", "SingularSecretkey": "secret-def", "facebookAppId": "app-ghi"})");
  // The reset lets the bundle read the keys just written. The log level is set before Initialize
  // so that its log line can be checked.
  SDKBundle::Reset();
  Kestrel::Bundles::Internal::ZKLog::Initialize(Kestrel::Bundles::Internal::ZKLogLevel::DEBUG);
  // Routes the bundle's design and attribution events into the analytics manager instead of the
  // fixture's recorder, so they arrive at the real service layer.
  SDKBundle::SetTelemetry(&AnalyticsManager::BundleEntries());
  AnalyticsManager::Initialize(SDKBundle::SDKSettings(), true);
  EXPECT_TRUE(engine::AttributionService::IsInitialized());
  EXPECT_EQ(engine::AttributionService::GlobalProperty("app version"), engine::AppVersion());
  EXPECT_TRUE(log.Contains(" SDKBundle/ZKSDKBundle: SetGlobalProperty True"));
  // The social service is not ready when Initialize returns; its answer needs frames.
  EXPECT_FALSE(engine::SocialService::IsInitialized());
  Frames(3);
  EXPECT_TRUE(engine::SocialService::IsInitialized());
  EXPECT_TRUE(FBMgr::Instance().isInit);
  EXPECT_EQ(services.Ids("social", "activate_app").size(), 1u);

  SDKBundle::TrackCustomEvent("ad_aa_Total_Event", {"ad_Total_Reward_LoadFailed", "No fill."});
  SDKBundle::TrackCustomEvent("minutes_thousand", {7});
  SDKBundle::TrackSingularCustomEvent("ad_Reward_Count_5");
  // The event name and its parts are joined with colons, so the name minutes_thousand and the part
  // 7 become minutes_thousand:7.
  EXPECT_EQ(services.Ids("analytics", "design"),
            (std::vector<std::string>{"ad_aa_Total_Event:ad_Total_Reward_LoadFailed:No fill.", "minutes_thousand:7"}));
  EXPECT_EQ(services.Count("attribution", "event", "ad_Reward_Count_5"), 1u);
  for (const engine::TelemetryEvent& e : services.Events()) {
    // Searches the same line form that is written to the telemetry file, so every field of the
    // event is covered.
    const std::string line = engine::TelemetryFile::ToLine(e);
    for (const char* secret : {"key-abc", "secret-def", "app-ghi"}) EXPECT_EQ(line.find(secret), std::string::npos);
  }
}

TEST_F(AnalyticsManagerTest, SocialHideCallbackStopsAndRestartsScaledTime) {
  AnalyticsManager::Initialize(nullptr, true);
  Frames(3);
  engine::SocialService::SimulateGameShown(false);
  Frames(1);
  EXPECT_EQ(engine::Time::clockRate(), 0.0f);
  const double before = engine::Time::elapsed();
  Frames(5);
  // Compared exactly, because scaled time must not move at all while the game is hidden.
  EXPECT_EQ(engine::Time::elapsed(), before);
  engine::SocialService::SimulateGameShown(true);
  Frames(1);
  EXPECT_EQ(engine::Time::clockRate(), 1.0f);
}

TEST_F(AnalyticsManagerTest, SocialEventsWaitForTheServiceAndAFailedStartIsRetriedOnResume) {
  engine::SocialService::ForceInitFailure();
  FBMgr& fb = FBMgr::Instance();
  fb.Init();
  Kestrel::EventProperties params;
  params.Set("level", Kestrel::EventPart(3));
  fb.Log_FB_Event("complex", &params);
  fb.Log_FB_Event("plain", nullptr);
  Frames(2);
  // isInit becomes true even though the start failed: it says that the attempt has ended, not that
  // the service runs. Events are therefore still stored.
  EXPECT_TRUE(fb.isInit);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to Initialize the social SDK"));
  EXPECT_EQ(fb.storedEvent.size(), 1u);
  EXPECT_EQ(fb.storedComplexEvent.size(), 1u);

  AnalyticsManager::OnApplicationResume();
  Frames(2);
  EXPECT_TRUE(engine::SocialService::IsInitialized());
  // The complex event was logged first but arrives second, because events with and without
  // parameters wait in separate queues and the plain queue is sent first.
  EXPECT_EQ(services.Ids("social", "app_event"), (std::vector<std::string>{"plain", "complex"}));
  EXPECT_EQ(services.Events().back().fields["parameters"]["level"], "3");
  EXPECT_TRUE(fb.storedEvent.empty());
  AnalyticsManager::OnApplicationResume();
  // This resume finds the service running, so it sends one more activation and brings the total to
  // 2.
  EXPECT_EQ(services.Ids("social", "activate_app").size(), 2u);
}

TEST_F(AnalyticsManagerTest, SocialEventsWaitingForAServiceThatDoesNotStartAreCapped) {
  engine::SocialService::ForceInitFailure();
  FBMgr& fb = FBMgr::Instance();
  fb.Init();
  Frames(2);
  Kestrel::EventProperties params;
  params.Set("level", Kestrel::EventPart(3));
  for (std::size_t i = 0; i < 3 * FBMgr::MaxStoredEvents; ++i) {
    fb.Log_FB_Event("plain_" + std::to_string(i), nullptr);
    fb.Log_FB_Event("complex_" + std::to_string(i), &params);
  }
  EXPECT_EQ(fb.storedEvent.size(), FBMgr::MaxStoredEvents);
  EXPECT_EQ(fb.storedComplexEvent.size(), FBMgr::MaxStoredEvents);
  // Each queue keeps its oldest events and refuses new ones once full. Of the 3 * MaxStoredEvents
  // plain events, the last one kept has the index MaxStoredEvents - 1. The log line appears once
  // for both queues together.
  EXPECT_EQ(fb.storedEvent.back(), "plain_" + std::to_string(FBMgr::MaxStoredEvents - 1));
  EXPECT_EQ(log.Count("app events wait for the social service"), 1u);

  AnalyticsManager::OnApplicationResume();
  Frames(2);
  // Both full queues are delivered after the retried start, hence twice the cap.
  EXPECT_EQ(services.Ids("social", "app_event").size(), 2 * FBMgr::MaxStoredEvents);
  EXPECT_TRUE(fb.storedEvent.empty());
}

TEST_F(AnalyticsManagerTest, DesignEventWithPropertiesSendsOneEventPerEntry) {
  Kestrel::EventProperties properties;
  properties.Set("b", Kestrel::EventPart("x"));
  properties.Set("a", Kestrel::EventPart(2.5));
  AnalyticsManager::TrackCustomEvent("shop", &properties);
  AnalyticsManager::TrackCustomEvent("bare", nullptr);
  // Entries go out in the order they were set, b before a, not sorted by key. Without properties
  // the bare name is sent.
  EXPECT_EQ(services.Ids("analytics", "design"), (std::vector<std::string>{"shop:b:x", "shop:a:2.5", "bare"}));
}

TEST_F(AnalyticsManagerTest, PurchaseEventsOnlyOnAStoreInstall) {
  // No bootstrap has found an installer yet, so the purchase is dropped. After Boot with the
  // store's installer the same call is sent.
  AnalyticsManager::TrackPurchaseEvent("USD", 99, "box", "7", "ignored");
  EXPECT_TRUE(services.Ids("analytics", "business").empty());
  Boot("com.android.vending");
  AnalyticsManager::TrackPurchaseEvent("USD", 99, "box", "7", "ignored");
  ASSERT_EQ(services.Ids("analytics", "business"), (std::vector<std::string>{"box:7"}));
  // The cart type is shopwindow, not the last argument of the call.
  EXPECT_EQ(services.Events().back().fields["cartType"], "shopwindow");
}

TEST_F(AnalyticsManagerTest, PaidImpressionBecomesASinglePrecisionRevenueRecord) {
  const engine::PaidImpression value{1234567, "USD", engine::PaidImpression::Precision::Precise};
  // The micros are divided as floats and only then widened to double. 1234567 is exact as a float,
  // so only the division rounds, which stays within the 1e-6 allowed below.
  EXPECT_EQ(SingularMgr::RevenueOf(value), static_cast<double>(1234567.0f / 1000000.0f));
  SingularMgr::HandleAdPaidEvent("SomeAdapter", value);
  ASSERT_EQ(services.Events().size(), 1u);
  const engine::TelemetryEvent& record = services.Events()[0];
  EXPECT_EQ(record.id, "Admob");
  EXPECT_EQ(record.fields["network"], "SomeAdapter");
  EXPECT_EQ(record.fields["currency"], "USD");
  EXPECT_NEAR(record.fields["revenue"].get<double>(), 1.234567, 1e-6);
  SingularMgr::Instance().OnRewardPaidEvent(value, nullptr);
  EXPECT_EQ(services.Events().size(), 1u) << "an ad without response information sends no record";
}

TEST(Tracking, CompareVersions) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // Parts compare as numbers, so 1.10 is above 1.9, and missing parts count as 0. A beta ranks
  // below its release and betas compare by number. Text where a number belongs reads as 0, so 1.x
  // equals 1.0 and betaX equals beta0.
  const Case cases[] = {{"1.10", "1.9", 1},          {"1.0", "1.0.0", 0},         {"2.0-beta1", "2.0", -1},
                        {"2.0", "2.0-beta1", 1},      {"2.0-beta1", "2.0-beta2", -1}, {"2.0-beta3", "2.0-beta3", 0},
                        {"1.x", "1.0", 0},            {"3", "2.9.9", 1},           {"1.2-betaX", "1.2-beta0", 0}};
  for (const Case& c : cases) EXPECT_EQ(Tracking::CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  EXPECT_FALSE(Tracking::TryIsAdvertisingTracking());
}
