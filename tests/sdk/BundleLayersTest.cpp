/*
 * Starts the whole bundle through its bootstrap with the real layers attached, shows one rewarded
 * ad, and reads the telemetry file back. It proves that consent, ads, analytics, social and
 * attribution are connected to each other, where the other tests look at one layer at a time. The
 * file must be opened before the bootstrap runs, or the events of the start would be missing from
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/DataFolder.h"
#include "sdk/ads/BundleLayers.h"
#include "sdk/consent/ConsentMgr.h"

using namespace Kestrel::Bundles::Internal;

class BundleLayersTest : public AdsFixture {
 protected:
  // Closes the telemetry file, which lies in the data folder, before the base fixture tears down.
  void TearDown() override {
    engine::Telemetry::CloseFile();
    AdsFixture::TearDown();
  }
};

TEST_F(BundleLayersTest, TheBootstrapStartsEveryLayerAndTheirTelemetryReachesTheFile) {
  WriteSettings(R"({"androidRewardAdUnitID": "rv-unit", "androidInterstitialAdUnitID": "inter-unit",
                    "SingularAPIkey": "key-abc", "SingularSecretkey": "secret-def", "facebookAppId": "app-ghi"})");
  const std::filesystem::path file = engine::DataFolder::Get() / "telemetry.jsonl";
  ASSERT_TRUE(engine::Telemetry::OpenFile(file));
  engine::SimulatorSettings::SetSection("consent", {{"status", "Obtained"}, {"latencySeconds", 0}});
  // The layers have to be set before the component is added, since adding it already starts the ad
  // layer: the checks below pass without a single frame.
  ZKSDKBundleBehaviour::SetServices(BundleLayers());
  engine::SceneObject::Create("ZKSDKBundle").AddComponent<ZKSDKBundleBehaviour>();
  EXPECT_TRUE(GDPR::ConsentMgr::Instance().IsAdLayerStarted());
  EXPECT_TRUE(Handler().IsInitSuccess());
  EXPECT_TRUE(engine::AnalyticsService::IsInitialized()) << "a store install starts the analytics service";
  Frames(40);
  EXPECT_TRUE(engine::SocialService::IsInitialized());

  std::vector<std::string> granted;
  Kestrel::AdManager& ads = Kestrel::AdManager::Instance();
  ASSERT_TRUE(ads.IsRewardADReady());
  ads.ShowRewardAD("CommonAD_Offline", [&] { granted.push_back("offline"); }, nullptr);
  Frames(10);
  EXPECT_EQ(granted, (std::vector<std::string>{"offline"}));

  std::vector<std::string> design;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    for (const char* secret : {"key-abc", "secret-def", "app-ghi"}) EXPECT_EQ(line.find(secret), std::string::npos);
    // A malformed line makes parse throw and fails the test.
    const auto json = nlohmann::json::parse(line);
    if (json["service"] == "analytics" && json["kind"] == "design") design.push_back(json["id"]);
  }
  for (const char* id : {"minutes_thousand:0", "ad_aa_Total_Event:ad_Total_Interstitial_Request",
                         "ad_aa_Reward_Showed:ad_CommonAD_Offline_Reward_Showed",
                         "ad_aa_Total_Event:ad_CommonAD_Offline_Reward_Done"}) {
    // Searches for each id instead of comparing the whole list, as other design events may lie
    // between them.
    EXPECT_NE(std::find(design.begin(), design.end(), id), design.end()) << id;
  }
  EXPECT_EQ(services.Count("attribution", "event", "ad_Reward_Count_1"), 1u);
  EXPECT_EQ(services.Count("attribution", "global_property", "app version"), 1u);
}
