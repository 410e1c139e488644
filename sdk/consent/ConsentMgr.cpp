/*
 * Decides when the ad layer may start. Init starts it at once if the stored status already allows
 * ads, and otherwise after the consent flow or, before the start date, without one. The flow runs
 * from the status request through an optional form to Complete, and all these routes meet in
 * StartAdLayer, which lets only the first through.
 */
#include "sdk/consent/ConsentMgr.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ConsentService.h"
#include "sdk/log/ZKLog.h"

namespace Kestrel::Bundles::Internal::GDPR {
namespace {

constexpr std::string_view kGatheringLine = "Gathering consent.";

bool IsReady(engine::ConsentStatus status) {
  return status == engine::ConsentStatus::Obtained || status == engine::ConsentStatus::NotRequired;
}

}  // namespace

void ConsentMgr::Init() {
  // Pausing the app in the background is asked only on iOS; this platform has nothing to ask.
  engine::AdNetwork::SetCallbacksOnMainThread(true);
  // The flow below still runs after this early start, to refresh the status; its own call to
  // StartAdLayer then returns at once.
  if (CanRequestAds()) StartAdLayer();
  if (IsShowTime()) {
    engine::Log::Info(kGatheringLine);
    GatherConsent();
  } else {
    engine::Log::Info("Not Time Show Ads gathering consent.");
    StartAdLayer();
  }
}

bool ConsentMgr::CanRequestAds() const { return IsReady(engine::ConsentService::Status()); }

bool ConsentMgr::IsShowTime() {
  const engine::DateTime today = engine::WallClock::NowUtc();
  return engine::WallClock::DaysSince0001(today.year, today.month, today.day) >=
         engine::WallClock::DaysSince0001(2024, 1, 14);
}

// Answers come on later frames; they reach the gate through Instance, never through a stored pointer.
void ConsentMgr::GatherConsent() {
  engine::Log::Info(kGatheringLine);
  engine::ConsentQuery parameters;
  parameters.TagForUnderAgeOfConsent = false;
  engine::ConsentService::RequestStatus(parameters, [](const std::optional<std::string>& updateError) {
    if (updateError) {
      // A failed update skips the form, but Complete still starts the ad layer.
      Complete(updateError);
      return;
    }
    // Consent already obtained or not required needs no form, so the flow ends here.
    if (IsReady(engine::ConsentService::Status())) {
      Complete(std::nullopt);
      return;
    }
    engine::ConsentService::LoadAndShowConsentFormIfRequired(
        [](const std::optional<std::string>& formError) { Complete(formError); });
  });
}

void ConsentMgr::Complete(const std::optional<std::string>& error) {
  if (error) {
    engine::Log::Error("Failed to gather consent with error: " + *error);
  } else {
    engine::Log::Info("Consent status: " + engine::EnumName(engine::ConsentService::Status()));
  }
  Instance().StartAdLayer();
}

void ConsentMgr::StartAdLayer() {
  // Having a value is the mark of a start, even though the value is false. It is set before the
  // function runs, so a nested call returns here instead of starting the layer twice.
  if (_isInitialized.has_value()) return;
  _isInitialized = false;
  if (adLayerStart_) adLayerStart_();
  ZKLog::Log("ZKSDKBundle", "Initializing Ads");
}

}  // namespace Kestrel::Bundles::Internal::GDPR
