#pragma once
// The static event bus: a payload reaches the listeners registered for exactly its run-time class,
// synchronously, in registration order.
//
// A listener is its target object plus member function; registering it again does nothing. Each
// broadcast runs over the chain as it stood when it began, so a listener added or removed meanwhile
// takes effect from the next one. An exception in a listener stops the broadcast and reaches the sender.
// A listener whose target (or owner) is an engine::Trackable that has been destroyed is never called.

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Delegate.h"
#include "framework/events/GameEvent.h"

namespace Pebblekit {

class EventManager {
 public:
  template <typename T>
  using Listener = engine::Delegate<void(const T&)>;

  template <typename T>
    requires std::is_base_of_v<GameEvent, T>
  static void AddListener(Listener<T> listener) {
    auto& events = Events();
    auto found = events.find(typeid(T));
    if (found == events.end()) found = events.emplace(typeid(T), std::make_shared<Chain<T>>()).first;
    static_cast<Chain<T>&>(*found->second).listeners.Add(std::move(listener));
  }

  template <typename T, typename Target>
    requires std::is_base_of_v<GameEvent, T>
  static void AddListener(Target* target, void (Target::*method)(const T&)) {
    AddListener<T>(Listener<T>(target, method));
  }

  template <typename T>
    requires std::is_base_of_v<GameEvent, T>
  static void RemoveListener(const Listener<T>& listener) {
    auto& events = Events();
    const auto found = events.find(typeid(T));
    if (found == events.end()) return;
    auto& chain = static_cast<Chain<T>&>(*found->second);
    chain.listeners.Remove(listener);
    if (chain.listeners.Empty()) events.erase(found);
  }

  template <typename T, typename Target>
    requires std::is_base_of_v<GameEvent, T>
  static void RemoveListener(Target* target, void (Target::*method)(const T&)) {
    RemoveListener<T>(Listener<T>(target, method));
  }

  static void Broadcast(const GameEvent& evt);

  // Forgets every listener; for test isolation.
  static void Clear();

 private:
  struct ChainBase {
    virtual ~ChainBase() = default;
    virtual void Invoke(const GameEvent& evt) const = 0;
  };

  template <typename T>
  struct Chain final : ChainBase {
    engine::UniqueEvent<const T&> listeners;
    void Invoke(const GameEvent& evt) const override { listeners.Invoke(static_cast<const T&>(evt)); }
  };

  static std::unordered_map<std::type_index, std::shared_ptr<ChainBase>>& Events();
};

}  // namespace Pebblekit
