/*
 * Fills the bootstrap's service table with callbacks; building the table starts nothing, as each
 * layer is reached only when its callback is invoked.
 */
#include "sdk/ads/BundleLayers.h"

#include "sdk/ads/AdManager.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/settings/SDKBundle.h"

namespace Kestrel::Bundles::Internal {

BundleServices BundleLayers() {
  BundleServices services;
  services.initializeAnalytics = [](const SDKBundleSettings& settings) {
    // Registered before Initialize, so the telemetry entries are in place by the time the social
    // and attribution services start.
    SDKBundle::SetTelemetry(&Analytics::AnalyticsManager::BundleEntries());
    Analytics::AnalyticsManager::Initialize(&settings, true);
  };
  services.instantiateGameAnalytics = [] { Analytics::AnalyticsManager::InstantiateGameAnalytics(); };
  services.onApplicationResume = [] { Analytics::AnalyticsManager::OnApplicationResume(); };
  services.startAdLayer = [] { AdManager::Instance().Init(); };
  return services;
}

}  // namespace Kestrel::Bundles::Internal
