#pragma once
// The bundle's ad layer over the simulated ad network: quick answers by default, recorded service
// telemetry, and a bootstrap when a test needs the install source decided.

#include <algorithm>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Telemetry.h"
#include "engine/services/TelemetryAnalytics.h"
#include "engine/services/TelemetryAttribution.h"
#include "engine/services/TelemetryRecorder.h"
#include "engine/services/TelemetrySocial.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHandler.h"
#include "sdk/analytics/FBMgr.h"
#include "sdk/analytics/SingularMgr.h"
#include "sdk/bootstrap/ZKSDKBundleBehaviour.h"

class AdsFixture : public SdkFixture {
 protected:
  using AdsHandler = Kestrel::Bundles::Internal::AdsHandler;
  using RequestType = Kestrel::Bundles::Internal::RequestType;

  void SetUp() override {
    SdkFixture::SetUp();
    engine::SimulatorSettings::SetSection("adNetwork", {{"initLatency", 0.0}});
    for (const char* section : {"adInterstitial", "adRewarded", "adBanner"}) {
      engine::SimulatorSettings::SetSection(section, {{"loadLatency", 0.0}, {"displayTime", 0.3}});
    }
    WriteSettings(R"({"androidRewardAdUnitID": "rv-unit", "androidInterstitialAdUnitID": "inter-unit",
                      "androidBannerAdUnitID": "banner-unit", "enableBanner": true})");
  }

  // The ad layer and the services as the next run of the app finds them; the settings and the store stay.
  static void ResetAds() {
    using namespace Kestrel::Bundles::Internal;
    engine::AdNetwork::Reset();
    engine::Telemetry::Reset();
    engine::AnalyticsService::Reset();
    engine::AttributionService::Reset();
    engine::SocialService::Reset();
    AdsHandler::Reset();
    Kestrel::AdManager::Reset();
    Analytics::FBMgr::Reset();
    Analytics::SingularMgr::Reset();
  }

  // A bootstrap that finds the given installer; consent is already stored, so nothing else waits.
  void Boot(const std::string& installer) {
    engine::SimulatorSettings::SetSection("consent", {{"status", "Obtained"}, {"latencySeconds", 0}});
    engine::SimulatorSettings::SetSection("androidBridge", {{"installerPackageName", installer}});
    engine::SceneObject::Create("ZKSDKBundle").AddComponent<Kestrel::Bundles::Internal::ZKSDKBundleBehaviour>();
    SDKBundle::SetTelemetry(&telemetry);
  }

  Kestrel::AdManager& StartAds() {
    Kestrel::AdManager& ads = Kestrel::AdManager::Instance();
    ads.Init();
    return ads;
  }

  static AdsHandler& Handler() { return AdsHandler::Instance(); }

  std::vector<std::string> Design(const std::string& prefix = "ad_aa_Total_Event") const {
    std::vector<std::string> found;
    for (const std::string& id : telemetry.designEvents) {
      if (id.rfind(prefix, 0) == 0) found.push_back(id);
    }
    return found;
  }
  std::size_t CountDesign(const std::string& id) const {
    return static_cast<std::size_t>(std::count(telemetry.designEvents.begin(), telemetry.designEvents.end(), id));
  }

  engine::TelemetryRecorder services;
};
