/*
 * Records social calls as telemetry and delivers their callbacks through the main-thread queue.
 * Initialize stores the hide callback at once, but the initialized flag is set only when its
 * posted task runs. Until then app activation and app events are dropped, while the tracking
 * setting is recorded regardless.
 */
#include "engine/services/TelemetrySocial.h"

#include "engine/services/MainThreadQueue.h"
#include "engine/services/SimulatorSettings.h"
#include "engine/services/Telemetry.h"

namespace engine {
namespace {

constexpr std::string_view kService = "social";

struct SocialState {
  bool initialized = false;
  bool forceFailure = false;
  SocialService::HideCallback onHide;
};

SocialState& State() {
  static SocialState state;
  return state;
}

}  // namespace

void SocialService::Initialize(std::function<void()> onInitComplete, HideCallback onHide) {
  SocialState& state = State();
  state.onHide = std::move(onHide);
  // The outcome is fixed here, not when the task runs. The forced failure is cleared right after,
  // so it affects one call.
  const bool fails = state.forceFailure || SimulatorSettings::Value<bool>(kService, "failInit", false);
  state.forceFailure = false;
  MainThreadQueue::Post(
      [fails, onInitComplete = std::move(onInitComplete)] {
        // A repeated success adds no second record. The completion callback below runs after a
        // failure too, so callers learn the result from IsInitialized.
        if (!fails && !State().initialized) {
          State().initialized = true;
          Telemetry::Record(kService, "initialize", "");
        }
        if (onInitComplete) onInitComplete();
      },
      SimulatorSettings::Value<double>(kService, "initLatency", 0.1));
}

bool SocialService::IsInitialized() { return State().initialized; }

void SocialService::ActivateApp() {
  if (State().initialized) Telemetry::Record(kService, "activate_app", "");
}

void SocialService::SetAdvertiserTrackingEnabled(bool enabled) {
  Telemetry::Record(kService, "advertiser_tracking", "", {{"enabled", enabled}});
}

void SocialService::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                const nlohmann::ordered_json& parameters) {
  if (!State().initialized) return;
  nlohmann::ordered_json fields = {{"parameters", parameters}};
  // The key is left out when there is no value, which keeps "no value" distinct from zero.
  if (valueToSum) fields["valueToSum"] = *valueToSum;
  Telemetry::Record(kService, "app_event", name, std::move(fields));
}

void SocialService::SimulateGameShown(bool isGameShown) {
  MainThreadQueue::Post([isGameShown] {
    // The callback is looked up when the task runs, so a Reset or a new Initialize made in between
    // counts.
    if (State().onHide) State().onHide(isGameShown);
  });
}

void SocialService::ForceInitFailure() { State().forceFailure = true; }

void SocialService::Reset() { State() = SocialState{}; }

}  // namespace engine
