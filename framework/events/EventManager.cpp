#include "framework/events/EventManager.h"

namespace Pebblekit {

std::unordered_map<std::type_index, std::shared_ptr<EventManager::ChainBase>>& EventManager::Events() {
  static std::unordered_map<std::type_index, std::shared_ptr<ChainBase>> events;
  return events;
}

void EventManager::Broadcast(const GameEvent& evt) {
  const auto& events = Events();
  const auto found = events.find(typeid(evt));
  if (found == events.end()) return;
  // Held for the whole broadcast: a listener may empty the chain and so drop it from the map.
  const std::shared_ptr<const ChainBase> chain = found->second;
  chain->Invoke(evt);
}

void EventManager::Clear() { Events().clear(); }

}  // namespace Pebblekit
