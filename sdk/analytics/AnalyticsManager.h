#pragma once
// Starts the analytics service and sends it design, ad, progression and business events; starts the
// social and attribution services through their wrappers.

#include <span>
#include <string_view>

#include "sdk/settings/BundleTelemetry.h"
#include "sdk/settings/EventPart.h"
#include "sdk/settings/SDKBundleSettings.h"

namespace Kestrel::Bundles::Internal::Analytics {

class AnalyticsManager {
 public:
  static constexpr std::string_view TAG = "KestrelAnalytics";

  // Starts the social, then the attribution service; neither argument is used.
  static void Initialize(const SDKBundleSettings* settings, bool consent);
  // Only for a store install.
  static void InstantiateGameAnalytics();
  static void OnApplicationResume();

  // Design event eventName + ":" + each part.
  static void TrackCustomEvent(std::string_view eventName, std::span<const EventPart> parts);
  // Without properties one design event eventName, with them one "{0}:{1}:{2}" per entry.
  static void TrackCustomEvent(std::string_view eventName, const EventProperties* properties);
  static void TrackPurchaseEvent(std::string_view currency, int amount, std::string_view itemType,
                                 std::string_view itemId, std::string_view cartType);
  static void TrackGameStarted(std::string_view level);
  static void TrackGameFinished(bool levelComplete, std::string_view level, int score);
  static void InitFBAdvertiserTracking();
  static void TrackFaceBookCustomEvent(std::string_view eventName, const EventProperties* properties);
  static void TrackFireBaseCustomEvent(std::string_view eventName, const EventProperties* properties);
  static void TrackSingularCustomEvent(std::string_view eventName, const EventProperties* properties);

  // The entries SDKBundle hands its telemetry to.
  static BundleTelemetry& BundleEntries();
};

}  // namespace Kestrel::Bundles::Internal::Analytics
