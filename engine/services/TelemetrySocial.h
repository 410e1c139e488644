#pragma once
// Stand-in of the social service: initialisation with an init and a hide callback, app activation and
// app events, recorded as telemetry of the service "social". Callbacks come on a later frame.
//
// Simulator section "social": initLatency (seconds), failInit (bool).

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

class SocialService {
 public:
  using HideCallback = std::function<void(bool isGameShown)>;

  static void Initialize(std::function<void()> onInitComplete, HideCallback onHide);
  static bool IsInitialized();
  static void ActivateApp();
  static void SetAdvertiserTrackingEnabled(bool enabled);
  static void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                          const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object());

  // The service's screen covers the game (false) or goes away (true): the hide callback on the next frame.
  static void SimulateGameShown(bool isGameShown);
  // The next initialisation fails whatever the settings say; for tests.
  static void ForceInitFailure();

  static void Reset();
};

}  // namespace engine
