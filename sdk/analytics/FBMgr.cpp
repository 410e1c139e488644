/*
 * Wraps the social service and bridges the time until it is up. TrackEvent sends at once when the
 * service is ready and otherwise stores the event, in one list for plain events and another for
 * those with parameters. InitCallback activates the app and then sends both lists through
 * TrackEvent again.
 */
#include "sdk/analytics/FBMgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/TelemetrySocial.h"
#include "sdk/log/ZKLog.h"

namespace Kestrel::Bundles::Internal::Analytics {
namespace {

nlohmann::ordered_json ToJson(const EventProperties& properties) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // Values go in as text, so a number reaches the service as a JSON string.
  for (const auto& [key, value] : properties) json[key] = value.Text();
  return json;
}

}  // namespace

void FBMgr::Init() {
  // Later calls, such as the one on resume, only activate the app again.
  if (engine::SocialService::IsInitialized()) {
    engine::SocialService::ActivateApp();
    return;
  }
  const engine::Delegate<void()> onInit(*this, [this] { InitCallback(); });
  engine::SocialService::Initialize([onInit] { onInit(); }, &FBMgr::OnHideUnity);
}

void FBMgr::InitCallback() {
  isInit = true;
  if (!engine::SocialService::IsInitialized()) {
    engine::Log::Error("Failed to Initialize the social SDK");
    return;
  }
  engine::SocialService::ActivateApp();
  TrackStoredEvent();
  ZKLog::Log("ZKSDKBundle", "FBMgr initialized");
}

// Stops the game clock while the game is hidden. On return the rate becomes 1, whatever it was
// before.
void FBMgr::OnHideUnity(bool isGameShown) { engine::Time::SetClockRate(isGameShown ? 1.0f : 0.0f); }

void FBMgr::TrackEvent(std::string_view eventName, const EventProperties* parameters) {
  if (engine::SocialService::IsInitialized()) {
    engine::SocialService::LogAppEvent(eventName, std::nullopt,
                                       parameters ? ToJson(*parameters) : nlohmann::ordered_json::object());
  } else if (!parameters) {
    if (RoomToStore(storedEvent.size())) storedEvent.emplace_back(eventName);
  } else if (RoomToStore(storedComplexEvent.size())) {
    storedComplexEvent.emplace_back(std::string(eventName), *parameters);
  }
}

// The limit holds for each list separately. The oldest events are kept, and the warning appears
// once until TrackStoredEvent resets it.
bool FBMgr::RoomToStore(std::size_t stored) {
  if (stored < MaxStoredEvents) return true;
  if (!droppedEvents_) {
    droppedEvents_ = true;
    engine::Log::Warning("FBMgr: " + std::to_string(MaxStoredEvents) +
                         " app events wait for the social service; later ones are dropped");
  }
  return false;
}

void FBMgr::TrackStoredEvent() {
  droppedEvents_ = false;
  // Moved out first, because TrackEvent puts events back into the member list if the service is
  // not up, which would change the list during the loop. Plain events go out before those with
  // parameters, so the order between the two kinds is not kept.
  const std::vector<std::string> plain = std::move(storedEvent);
  storedEvent.clear();
  for (const std::string& name : plain) TrackEvent(name, nullptr);
  const auto complex = std::move(storedComplexEvent);
  storedComplexEvent.clear();
  for (const auto& [name, parameters] : complex) TrackEvent(name, &parameters);
}

void FBMgr::Log_FB_Event(std::string_view eventName, std::string_view param, const EventPart& value) {
  // An empty name or value drops the parameter, not the event.
  if (param.empty() || value.Text().empty()) {
    TrackEvent(eventName, nullptr);
    return;
  }
  EventProperties parameters;
  parameters.Set(std::string(param), value);
  TrackEvent(eventName, &parameters);
}

}  // namespace Kestrel::Bundles::Internal::Analytics
