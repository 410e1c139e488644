#pragma once
// The time-ordered scheduler: events due at a time in scaled game seconds, run by Tick (once per frame)
// earliest first. Events due at the same time run in the order the min-heap yields them, which is not in
// general the order of scheduling. A due time that is not a number is refused with an error.

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/simulation/HeapQueue.h"

namespace Pebblekit {

class Simulation {
 public:
  // Event<> is the base of every event; Event<T> is the base of the event class T.
  template <typename T = void>
  class Event;
  class Call;
  template <typename... Args>
  class CallWithArgs;
  template <typename T>
  struct InstanceRegister;

  // An event object of class T: a spare one from T's pool, else a new one.
  template <typename T>
  static std::shared_ptr<T> New();
  // Due at now + tick.
  template <typename T>
  static std::shared_ptr<T> Schedule(float tick);
  // A call due at now + tick whose Action the caller sets; it runs at a Tick, never inside this call.
  static std::shared_ptr<Call> ScheduleCall(float tick);
  // Queues the event again, due at now + tick.
  template <typename T>
  static T& Reschedule(T& event, float tick);
  // Runs every event due now; returns how many are still queued.
  static std::size_t Tick();
  static void Clear();
  static std::size_t Count();

  template <typename T>
  static T& GetModel();
  template <typename T>
  static void SetModel(std::unique_ptr<T> instance);
  template <typename T>
  static void DestroyModel();

  // Empties the queue, the pools and the models; for tests.
  static void Reset();

 private:
  struct Queued {
    float tick;
    std::shared_ptr<Event<>> event;
    int CompareTo(const Queued& other) const;
    friend bool operator==(const Queued& a, const Queued& b) { return a.event == b.event; }
  };
  using Pool = std::vector<std::shared_ptr<Event<>>>;

  static float Now();
  static bool Push(const std::shared_ptr<Event<>>& event, float tick);
  friend struct SimulationState;
  static std::unordered_map<std::type_index, Pool>& Pools();
  static void TrackModel(void (*reset)());
};

template <>
class Simulation::Event<void> : public std::enable_shared_from_this<Simulation::Event<void>> {
 public:
  virtual ~Event() = default;

  // Negative, zero or positive by due time; a due time that is not a number counts as the smallest.
  virtual int CompareTo(const Event& other) const;
  virtual void Execute() = 0;
  virtual bool Precondition() { return true; }
  virtual void ExecuteEvent() {
    if (Precondition()) Execute();
  }
  virtual void Cleanup() {}

  // Due time in scaled game seconds since start.
  float tick = 0.0f;
  // Back to its class's pool after it ran.
  bool ShouldCache = false;
};

template <typename T>
class Simulation::Event : public Simulation::Event<void> {
 public:
  static inline std::function<void(T&)> OnExecute;

  void ExecuteEvent() override {
    if (!Precondition()) return;
    Execute();
    if (OnExecute) OnExecute(static_cast<T&>(*this));
  }
};

class Simulation::Call : public Simulation::Event<Simulation::Call> {
 public:
  bool Precondition() override { return !IsCanceled; }
  void Execute() override;
  void Cleanup() override;
  void Cancel() { IsCanceled = true; }

  std::function<void()> Action;
  bool IsCanceled = false;
  bool IsTriggered = false;
};

// A call that passes stored arguments to its action.
template <typename... Args>
class Simulation::CallWithArgs : public Simulation::Event<Simulation::CallWithArgs<Args...>> {
 public:
  void Execute() override {
    if (Action) std::apply(Action, args);
  }
  void Cleanup() override {
    Action = nullptr;
    args = {};
  }

  std::function<void(Args...)> Action;
  std::tuple<Args...> args;
};

template <typename T>
struct Simulation::InstanceRegister {
  static T& Get() {
    if (!instance) Set(std::make_unique<T>());
    return *instance;
  }
  static void Set(std::unique_ptr<T> value) {
    instance = std::move(value);
    Simulation::TrackModel(&Destroy);
  }
  static void Destroy() { instance.reset(); }

  static inline std::unique_ptr<T> instance;
};

template <typename T>
std::shared_ptr<T> Simulation::New() {
  auto [it, created] = Pools().try_emplace(std::type_index(typeid(T)));
  Pool& pool = it->second;
  if (created) {
    pool.reserve(4);
    pool.push_back(std::make_shared<T>());
  }
  if (pool.empty()) return std::make_shared<T>();
  std::shared_ptr<T> spare = std::static_pointer_cast<T>(pool.back());
  pool.pop_back();
  return spare;
}

template <typename T>
std::shared_ptr<T> Simulation::Schedule(float tick) {
  std::shared_ptr<T> event = New<T>();
  Push(event, tick);
  return event;
}

template <typename T>
T& Simulation::Reschedule(T& event, float tick) {
  Push(event.shared_from_this(), tick);
  return event;
}

template <typename T>
T& Simulation::GetModel() {
  return InstanceRegister<T>::Get();
}

template <typename T>
void Simulation::SetModel(std::unique_ptr<T> instance) {
  InstanceRegister<T>::Set(std::move(instance));
}

template <typename T>
void Simulation::DestroyModel() {
  InstanceRegister<T>::Destroy();
}

}  // namespace Pebblekit
