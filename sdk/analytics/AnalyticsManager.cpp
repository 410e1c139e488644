/*
 * Routes the bundle's telemetry to the analytics, social and attribution services. SDKBundle gets
 * the Entries object, whose methods forward to the static functions here; custom events are
 * flattened into colon-separated design event ids, while social and attribution events go to FBMgr
 * and SingularMgr. The analytics service has its own start, InstantiateGameAnalytics, separate
 * from Initialize.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include <string>

#include "engine/services/TelemetryAnalytics.h"
#include "engine/services/TelemetrySocial.h"
#include "sdk/analytics/FBMgr.h"
#include "sdk/analytics/SingularMgr.h"
#include "sdk/analytics/Tracking.h"
#include "sdk/bootstrap/ZKSDKBundleBehaviour.h"
#include "sdk/log/ZKLog.h"
#include "sdk/settings/SDKBundle.h"

namespace Kestrel::Bundles::Internal::Analytics {
namespace {

constexpr std::string_view kBundleTag = "ZKSDKBundle";

// Holds no state, so the single static instance that BundleEntries returns can serve the whole
// run.
class Entries final : public BundleTelemetry {
 public:
  void TrackCustomEvent(std::string_view eventName, std::span<const EventPart> parts) override {
    AnalyticsManager::TrackCustomEvent(eventName, parts);
  }
  void TrackCustomEvent(std::string_view eventName, const EventProperties* properties) override {
    AnalyticsManager::TrackCustomEvent(eventName, properties);
  }
  void TrackFaceBookCustomEvent(std::string_view eventName, const EventProperties* properties) override {
    AnalyticsManager::TrackFaceBookCustomEvent(eventName, properties);
  }
  void TrackFirebaseCustomEvent(std::string_view eventName, const EventProperties* properties) override {
    AnalyticsManager::TrackFireBaseCustomEvent(eventName, properties);
  }
  void TrackSingularCustomEvent(std::string_view eventName, const EventProperties* properties) override {
    AnalyticsManager::TrackSingularCustomEvent(eventName, properties);
  }
};

void SendDesignEvent(std::string_view id) {
  engine::AnalyticsService::DesignEvent(id);
  // Reused from call to call to save allocations, so calls must not overlap. It is separate from
  // the id buffer in TrackCustomEvent, which the id argument may point into.
  static std::string line;
  line.assign("Design event ").append(id);
  ZKLog::Log(AnalyticsManager::TAG, line);
}

}  // namespace

BundleTelemetry& AnalyticsManager::BundleEntries() {
  static Entries entries;
  return entries;
}

void AnalyticsManager::Initialize(const SDKBundleSettings*, bool) {
  // Returns before the social service has answered; FBMgr stores events that arrive in the
  // meantime.
  FBMgr::Instance().Init();
  ZKLog::Log(kBundleTag, "Initializing AnalyticsManager");
  SingularMgr::Instance().Init();
  ZKLog::Log(kBundleTag, "Initializing SingularMgr");
}

void AnalyticsManager::InstantiateGameAnalytics() {
  engine::AnalyticsService::Initialize();
  ZKLog::Log(kBundleTag, "Initializing GameAnalytics");
}

void AnalyticsManager::OnApplicationResume() {
  // isInit says that the first start has answered, not that it succeeded. Before that a resume
  // does nothing, which avoids a second start alongside the first; after a failed start, a resume
  // tries again.
  if (FBMgr::Instance().isInit) FBMgr::Instance().Init();
}

void AnalyticsManager::TrackCustomEvent(std::string_view eventName, std::span<const EventPart> parts) {
  // Kept from event to event, like the log line.
  static std::string id;
  id.assign(eventName);
  // The order of the parts sets the id: "ad_aa_Total_Event" with the part "ad_Total_Reward_Done"
  // becomes "ad_aa_Total_Event:ad_Total_Reward_Done".
  for (const EventPart& part : parts) id.append(":").append(part.Text());
  SendDesignEvent(id);
}

void AnalyticsManager::TrackCustomEvent(std::string_view eventName, const EventProperties* properties) {
  if (!properties) {
    SendDesignEvent(std::string(eventName));
    return;
  }
  // Properties level=3 and mode=hard on the event "start" send "start:level:3" and
  // "start:mode:hard". An empty set sends nothing, unlike a null one, which sends the bare name.
  for (const auto& [key, value] : *properties) {
    SendDesignEvent(std::string(eventName) + ":" + key + ":" + value.Text());
  }
}

void AnalyticsManager::TrackPurchaseEvent(std::string_view currency, int amount, std::string_view itemType,
                                          std::string_view itemId, std::string_view) {
  // Gates the log line as well as the event; the design and progression events in this class have
  // no such check.
  if (!ZKSDKBundleBehaviour::IsCheckKey()) return;
  engine::AnalyticsService::BusinessEvent(currency, amount, itemType, itemId, "shopwindow");
  ZKLog::Log(TAG, "Sending purchase event " + std::string(itemType) + " to GameAnalytics");
}

void AnalyticsManager::TrackGameStarted(std::string_view level) {
  engine::AnalyticsService::ProgressionEvent(engine::AnalyticsProgressionStatus::Start, level);
}

void AnalyticsManager::TrackGameFinished(bool levelComplete, std::string_view level, int score) {
  engine::AnalyticsService::ProgressionEvent(
      levelComplete ? engine::AnalyticsProgressionStatus::Complete : engine::AnalyticsProgressionStatus::Fail, level,
      score);
}

void AnalyticsManager::InitFBAdvertiserTracking() {
  // If either condition fails, the setting is left untouched and nothing is retried, so a call
  // made before the social service is up has to be repeated.
  if (engine::SocialService::IsInitialized() && Tracking::TryIsAdvertisingTracking()) {
    engine::SocialService::SetAdvertiserTrackingEnabled(true);
  }
}

void AnalyticsManager::TrackFaceBookCustomEvent(std::string_view eventName, const EventProperties* properties) {
  FBMgr::Instance().Log_FB_Event(eventName, properties);
}

void AnalyticsManager::TrackFireBaseCustomEvent(std::string_view, const EventProperties*) {}

void AnalyticsManager::TrackSingularCustomEvent(std::string_view eventName, const EventProperties* properties) {
  // The overload with properties takes a reference, so a null pointer has to be sorted out here.
  if (properties) {
    SingularMgr::Instance().LogEvent(eventName, *properties);
  } else {
    SingularMgr::Instance().LogEvent(eventName);
  }
}

}  // namespace Kestrel::Bundles::Internal::Analytics
