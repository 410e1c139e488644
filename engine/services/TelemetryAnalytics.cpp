/*
 * Turns analytics calls into telemetry events of one service: enums become fixed strings, one
 * value becomes the event id and the others become fields. The initialized flag is only reported,
 * so events are recorded whether or not Initialize has run. The revenue hooks record nothing
 * themselves; they subscribe to an ad's paid-impression event and record when it fires, so attach
 * them before the ad is shown.
 */
#include "engine/services/TelemetryAnalytics.h"

#include "engine/services/Telemetry.h"

namespace engine {
namespace {

constexpr std::string_view kService = "analytics";

bool& Initialized() {
  static bool initialized = false;
  return initialized;
}

std::string_view ActionName(AnalyticsAdAction action) {
  switch (action) {
    case AnalyticsAdAction::Clicked:
      return "clicked";
    case AnalyticsAdAction::Show:
      return "show";
    case AnalyticsAdAction::FailedShow:
      return "failed_show";
    case AnalyticsAdAction::RewardReceived:
      return "reward_received";
    case AnalyticsAdAction::Request:
      return "request";
    case AnalyticsAdAction::Loaded:
      return "loaded";
  }
  // Reached only by a value outside the enum, as the switch covers every enumerator.
  return "show";
}

std::string_view TypeName(AnalyticsAdType type) {
  switch (type) {
    case AnalyticsAdType::Interstitial:
      return "interstitial";
    case AnalyticsAdType::RewardedVideo:
      return "rewarded_video";
    case AnalyticsAdType::Banner:
      return "banner";
  }
  return "interstitial";
}

// Uses the same words as TypeName, so the id of a revenue event equals the "adType" of ad events
// for that format.
std::string_view FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded_video";
    case AdFormat::Banner:
      return "banner";
  }
  return "interstitial";
}

void RecordRevenue(AdFormat format, const PaidImpression& value) {
  // The value stays in micro-units: 1250000 stands for 1.25 of the currency. Precision is written
  // as its number, so Estimated becomes 1.
  Telemetry::Record(kService, "impression_revenue", FormatName(format),
                    {{"micros", value.micros},
                     {"currency", value.currency},
                     {"precision", static_cast<int>(value.precision)}});
}

}  // namespace

void AnalyticsService::Initialize() {
  Initialized() = true;
  // Each call records another event, even when the flag is already set.
  Telemetry::Record(kService, "initialize", "");
}

bool AnalyticsService::IsInitialized() { return Initialized(); }

void AnalyticsService::DesignEvent(std::string_view eventId) { Telemetry::Record(kService, "design", eventId); }

void AnalyticsService::AdEvent(AnalyticsAdAction action, AnalyticsAdType type, std::string_view network,
                               std::string_view placement) {
  // The placement is the id, so a recorder's Ids and Count tell ad events apart by placement only;
  // action, type and network have to be read from the fields.
  Telemetry::Record(kService, "ad", placement,
                    {{"action", ActionName(action)}, {"adType", TypeName(type)}, {"network", network}});
}

void AnalyticsService::BusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                     std::string_view itemId, std::string_view cartType) {
  // Type and item share the id: "pack" and "coins" give "pack:coins".
  Telemetry::Record(kService, "business", std::string(itemType) + ":" + std::string(itemId),
                    {{"currency", currency}, {"amount", amount}, {"cartType", cartType}});
}

void AnalyticsService::ProgressionEvent(AnalyticsProgressionStatus status, std::string_view level,
                                        std::optional<int> score) {
  const std::string_view name = status == AnalyticsProgressionStatus::Start      ? "start"
                                : status == AnalyticsProgressionStatus::Complete ? "complete"
                                                                                 : "fail";
  nlohmann::ordered_json fields = {{"status", name}};
  // Left out when no score was given, so a score of 0 can be told from none.
  if (score) fields["score"] = *score;
  Telemetry::Record(kService, "progression", level, std::move(fields));
}

void AnalyticsService::AttachImpressionRevenue(FullScreenSlot& ad) {
  // The format is copied into the handler, which therefore holds no reference to the ad.
  ad.OnPaidImpression.Add([format = ad.Format()](PaidImpression value) { RecordRevenue(format, value); });
}

void AnalyticsService::AttachImpressionRevenue(BannerSlot& banner) {
  // The format is fixed, so nothing is captured and the plus sign turns the lambda into a plain
  // function pointer.
  banner.OnPaidImpression.Add(+[](PaidImpression value) { RecordRevenue(AdFormat::Banner, value); });
}

// Handlers already attached to ads stay subscribed and go on recording.
void AnalyticsService::Reset() { Initialized() = false; }

}  // namespace engine
