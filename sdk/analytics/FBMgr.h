#pragma once
// Starts and activates the social service; its hide callback stops the game's time while the service's
// screens cover the game. App events wait in a queue until the service is ready; a service that never
// starts keeps at most MaxStoredEvents of each kind, the first ones, and later events are dropped with a
// warning.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "sdk/bootstrap/Singleton.h"
#include "sdk/settings/EventPart.h"

namespace Kestrel::Bundles::Internal::Analytics {

class FBMgr : public Singleton<FBMgr>, public engine::Trackable {
 public:
  static constexpr std::size_t MaxStoredEvents = 1000;

  // Set by the first initialisation callback, successful or not.
  bool isInit = false;
  std::vector<std::string> storedEvent;
  std::vector<std::pair<std::string, EventProperties>> storedComplexEvent;

  void Init();
  void InitCallback();
  // Time scale 1 while the game is shown, 0 while the social service hides it.
  static void OnHideUnity(bool isGameShown);
  void TrackEvent(std::string_view eventName, const EventProperties* parameters);
  void TrackStoredEvent();
  void Log_FB_Event(std::string_view eventName, const EventProperties* parameters) { TrackEvent(eventName, parameters); }
  void Log_FB_Event(std::string_view eventName, std::string_view param, const EventPart& value);

 private:
  // Whether a full queue was reported since the queues last emptied.
  bool droppedEvents_ = false;
  bool RoomToStore(std::size_t stored);
};

}  // namespace Kestrel::Bundles::Internal::Analytics
