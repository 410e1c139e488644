#pragma once
// A typed observable value kept in a data asset. Immediate subscribers hear a change synchronously;
// deferred ones hear it at the scheduler's next tick, each change with its own value.
//
// Deferred changes reach the subscribers in the order they were made, so they always end on the latest
// value: every change queues its dispatch here and schedules one call, and each call, whatever order the
// scheduler runs calls of equal due time in, delivers the oldest dispatch still queued.
//
// Subscribing or unsubscribing from inside a subscriber is safe; it takes effect from the next change
// (deferred dispatches that follow the live list see it from the next dispatch).

#include <any>
#include <cmath>
#include <deque>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/player/Player.h"
#include "framework/data/GenericData.h"
#include "framework/simulation/Simulation.h"

namespace Pebblekit {

template <typename T>
class Data : public GenericData {
 public:
  using Action = engine::Delegate<void(const T&)>;

  Data() = default;
  explicit Data(T value) : defaultValue(value), _value(std::move(value)) {}
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;

  const T& Value() const { return _value; }

  // The asset's enable hook: the first time it can, it has the game's quit put the default value back.
  void OnActivated() {
    if (initialized) return;
    engine::Player* player = engine::Player::Current();
    if (!player) return;
    player->AddQuitHandler(engine::Delegate<void()>(*this, [this] { _value = defaultValue; }));
    initialized = true;
  }

  // Changed means old != new, so for pointers null to null is no change, and NaN to NaN is none either.
  virtual void SetValue(T value, const ObjectAction* silentSubscriber = nullptr) {
    const bool changed = !Same(_value, value);
    _value = std::move(value);
    if (changed) Trigger(_value, silentSubscriber);
  }
  void SetValue(const std::any& obj) override {
    if (const T* value = Typed(obj)) SetValue(*value);
  }
  void SetValueSilent(const std::any& obj, const ObjectAction& silentSubscriber) override {
    if (const T* value = Typed(obj)) SetValue(*value, &silentSubscriber);
  }
  std::any GetValue() const override { return _value; }
  const std::type_info& GetValueType() const override { return typeid(T); }

  void SubscribeImmediate(Action action, bool invokeActionOnSubscribe) {
    Append(subscribersImmediate, action);
    if (invokeActionOnSubscribe) action(_value);
  }
  void Subscribe(Action action, bool invokeActionOnSubscribe) {
    Append(subscribers, action);
    if (invokeActionOnSubscribe) action(_value);
  }
  void SubscribeImmediate(ObjectAction action, bool invokeActionOnSubscribe) override {
    if (const Action* wrapper = Wrap(action)) SubscribeImmediate(*wrapper, invokeActionOnSubscribe);
  }
  void Subscribe(ObjectAction action, bool invokeActionOnSubscribe) override {
    if (const Action* wrapper = Wrap(action)) Subscribe(*wrapper, invokeActionOnSubscribe);
  }

  // Removes the first occurrence from each list.
  void Unsubscribe(const Action& action) {
    RemoveFirst(subscribersImmediate, action);
    RemoveFirst(subscribers, action);
  }
  void Unsubscribe(const ObjectAction& action) override {
    for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
      if (it->first == action) {
        const Action wrapper = it->second;
        callbacks.erase(it);
        Unsubscribe(wrapper);
        return;
      }
    }
  }

  void SetCurrentValueAsDefault() override { defaultValue = _value; }
  // Puts the default back without telling anybody.
  void SetDefaultValueAsValue() override { _value = defaultValue; }
  void TriggerUpdate() override { Trigger(_value, nullptr); }

  // Tells every subscriber, but the silent one when it was subscribed in its object form. The deferred
  // dispatch is queued before the immediate subscribers run, so a change one of them makes is queued after
  // this one.
  virtual void Trigger(T value, const ObjectAction* silentSubscriber) {
    const Action* silent = silentSubscriber ? WrapperOf(*silentSubscriber) : nullptr;
    const ListPtr immediate = silent ? Without(subscribersImmediate, *silent) : subscribersImmediate;
    actions.push_back({value, silent ? Without(subscribers, *silent) : nullptr});
    Simulation::ScheduleCall(0.0f)->Action = engine::Delegate<void()>(*this, [this] { DispatchOldest(); });
    for (const Action& action : *immediate) action(value);
  }

  std::size_t PendingDispatches() const { return actions.size(); }

 private:
  using List = std::vector<Action>;
  using ListPtr = std::shared_ptr<const List>;
  struct Dispatch {
    T value;
    // The filtered list fixed at the change; null: the live deferred list when the dispatch runs.
    ListPtr fixed;
  };

  static const T* Typed(const std::any& obj) { return std::any_cast<T>(&obj); }

  static bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(a) && std::isnan(b)) return true;
    }
    return a == b;
  }

  static void Append(ListPtr& list, const Action& action) {
    auto next = std::make_shared<List>(*list);
    next->push_back(action);
    list = std::move(next);
  }
  static void RemoveFirst(ListPtr& list, const Action& action) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i] == action) {
        auto next = std::make_shared<List>(*list);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        list = std::move(next);
        return;
      }
    }
  }
  static ListPtr Without(const ListPtr& list, const Action& left) {
    auto filtered = std::make_shared<List>();
    for (const Action& action : *list) {
      if (!(action == left)) filtered->push_back(action);
    }
    return filtered;
  }

  const Action* WrapperOf(const ObjectAction& action) const {
    for (const auto& [key, wrapper] : callbacks) {
      if (key == action) return &wrapper;
    }
    return nullptr;
  }
  // The typed wrapper of an object-typed subscriber, recorded under it; refused while one is recorded.
  const Action* Wrap(const ObjectAction& action) {
    if (WrapperOf(action)) {
      engine::Log::Error("Data: this object-typed subscriber is already subscribed; unsubscribe it first");
      return nullptr;
    }
    callbacks.emplace_back(action, Action([action](const T& value) { action(std::any(value)); }));
    return &callbacks.back().second;
  }

  void DispatchOldest() {
    if (actions.empty()) return;
    Dispatch next = std::move(actions.front());
    actions.pop_front();
    const ListPtr list = next.fixed ? next.fixed : subscribers;
    for (const Action& action : *list) action(next.value);
  }

  T defaultValue{};
  T _value{};
  bool initialized = false;
  ListPtr subscribersImmediate = std::make_shared<const List>();
  ListPtr subscribers = std::make_shared<const List>();
  std::vector<std::pair<ObjectAction, Action>> callbacks;
  std::deque<Dispatch> actions;
};

}  // namespace Pebblekit
