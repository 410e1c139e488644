#pragma once
// Stand-in of the analytics service: design, ad, business and progression events and the
// impression-revenue hook on ad objects, each recorded as telemetry of the service "analytics".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/AdNetworkBanner.h"
#include "engine/services/AdNetworkFullScreenSlot.h"

namespace engine {

enum class AnalyticsAdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AnalyticsAdType { Interstitial, RewardedVideo, Banner };
enum class AnalyticsProgressionStatus { Start, Complete, Fail };

class AnalyticsService {
 public:
  static void Initialize();
  static bool IsInitialized();

  static void DesignEvent(std::string_view eventId);
  static void AdEvent(AnalyticsAdAction action, AnalyticsAdType type, std::string_view network,
                      std::string_view placement);
  static void BusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                            std::string_view itemId, std::string_view cartType);
  static void ProgressionEvent(AnalyticsProgressionStatus status, std::string_view level,
                               std::optional<int> score = std::nullopt);
  // Records every paid impression of the ad while it lives (kind "impression_revenue").
  static void AttachImpressionRevenue(FullScreenSlot& ad);
  static void AttachImpressionRevenue(BannerSlot& banner);

  static void Reset();
};

}  // namespace engine
