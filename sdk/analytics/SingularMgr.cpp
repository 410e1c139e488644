/*
 * Feeds the attribution service from two sides: callers send named events through LogEvent, and
 * the ad wrapper raises paid events that Init subscribes to. The three paid handlers differ only
 * in slot type; each takes the slot's fill source to HandleResponse, and from there one path
 * builds the revenue record. Init starts the service before it subscribes, so no impression can
 * arrive ahead of the start.
 */
#include "sdk/analytics/SingularMgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/AppVersion.h"
#include "engine/services/TelemetryAttribution.h"
#include "sdk/ads/AdsHandler.h"
#include "sdk/log/ZKLog.h"
#include "sdk/settings/SDKBundle.h"

namespace Kestrel::Bundles::Internal::Analytics {

// The attribution component would read its key, secret and app id when it wakes; the stand-in service
// needs no scene object, so they go to it here.
void SingularMgr::Init() {
  engine::AttributionService::Initialize(
      {SDKBundle::GetSingularAPIKey(), SDKBundle::GetSingularSecretkey(), SDKBundle::GetFacebookID()});
  AdsHandler& handler = AdsHandler::Instance();
  handler.OnRVPaidEvent.Add({this, &SingularMgr::OnRewardPaidEvent});
  handler.OnInterPaidEvent.Add({this, &SingularMgr::OnInterPaidEvent});
  handler.OnBannerPaidEvent.Add({this, &SingularMgr::OnBannerPaidEvent});
  const bool set = engine::AttributionService::SetGlobalProperty("app version", engine::AppVersion(), true);
  ZKLog::Log("ZKSDKBundle", std::string("SetGlobalProperty ") + (set ? "True" : "False"));
}

void SingularMgr::LogEvent(std::string_view name) { engine::AttributionService::Event(name); }

void SingularMgr::LogEvent(std::string_view name, const EventProperties& attributes) {
  // Starts as an object, so empty attributes are sent as {} and not as null. Every value goes out
  // as text, numbers included, and a repeated key would keep its last value.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : attributes) json[key] = value.Text();
  engine::AttributionService::Event(name, json);
}

void SingularMgr::OnInterPaidEvent(engine::PaidImpression value, std::shared_ptr<engine::InterstitialSlot> ad) {
  // An impression without its slot is dropped, because the slot is the only way to the network's
  // name.
  if (ad) HandleResponse(ad->Source(), value);
}

void SingularMgr::OnRewardPaidEvent(engine::PaidImpression value, std::shared_ptr<engine::RewardedSlot> ad) {
  if (ad) HandleResponse(ad->Source(), value);
}

void SingularMgr::OnBannerPaidEvent(engine::PaidImpression value, std::shared_ptr<engine::BannerSlot> ad) {
  if (ad) HandleResponse(ad->Source(), value);
}

void SingularMgr::HandleResponse(const std::optional<engine::FillSource>& info, const engine::PaidImpression& value) {
  // Without a fill source there is no network name, so no revenue is recorded.
  if (info) HandleAdPaidEvent(info->networkName, value);
}

double SingularMgr::RevenueOf(const engine::PaidImpression& value) {
  // 1,250,000 micros give 1.25. A float holds whole numbers exactly only up to 16,777,216, so
  // larger amounts may be rounded here, and widening to double afterwards does not restore them.
  const float micros = static_cast<float>(value.micros);
  return static_cast<double>(micros / 1000000.0f);
}

void SingularMgr::HandleAdPaidEvent(std::string_view networkName, const engine::PaidImpression& value) {
  engine::AttributionService::AdRevenue(
      {std::string(AD_PLATFORM), value.currency, RevenueOf(value), std::string(networkName)});
}

}  // namespace Kestrel::Bundles::Internal::Analytics
