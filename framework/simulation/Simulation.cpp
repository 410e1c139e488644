/*
 * Keeps the event queue, the pools of spare event objects and the models' reset functions in one
 * static state. Scheduling turns a delay into an absolute due time and pushes an entry; the event
 * then waits until Tick is called. Tick pops due entries, runs them, cleans them up and hands
 * those that ask for caching back to the pool New draws from.
 */
#include "framework/simulation/Simulation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace Pebblekit {
namespace {

int CompareTicks(float a, float b) {
  const bool aNaN = std::isnan(a);
  const bool bNaN = std::isnan(b);
  // Plain comparisons with NaN are all false and would make it equal to everything; ranking it
  // lowest keeps the order consistent for the heap.
  if (aNaN || bNaN) return aNaN == bNaN ? 0 : (aNaN ? -1 : 1);
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

struct SimulationState {
  // Each entry keeps the due time it was queued with, so an event queued twice keeps the heap sound.
  HeapQueue<Simulation::Queued> eventQueue;
  std::unordered_map<std::type_index, Simulation::Pool> eventPools;
  std::vector<void (*)()> models;
};

namespace {

SimulationState& State() {
  static SimulationState state;
  return state;
}

}  // namespace

int Simulation::Event<void>::CompareTo(const Event& other) const { return CompareTicks(tick, other.tick); }

void Simulation::Call::Execute() {
  if (Action) Action();
  IsTriggered = true;
}

void Simulation::Call::Cleanup() {
  Action = nullptr;
  IsCanceled = false;
}

int Simulation::Queued::CompareTo(const Queued& other) const { return CompareTicks(tick, other.tick); }

float Simulation::Now() { return static_cast<float>(engine::Time::elapsed()); }

bool Simulation::Push(const std::shared_ptr<Event<>>& event, float tick) {
  const float due = Now() + tick;
  if (std::isnan(due)) {
    // A not-a-number due time would sit on top of the heap for ever and hold back every other event.
    engine::Log::Error("Simulation: due time is not a number, event not scheduled");
    return false;
  }
  event->tick = due;
  State().eventQueue.Push({due, event});
  return true;
}

std::shared_ptr<Simulation::Call> Simulation::ScheduleCall(float tick) {
  std::shared_ptr<Call> call = New<Call>();
  // Cleanup leaves IsTriggered set, so a call reused from the pool may still carry it from its
  // last run.
  call->IsTriggered = false;
  Push(call, tick);
  return call;
}

std::size_t Simulation::Tick() {
  auto& queue = State().eventQueue;
  const float now = Now();
  while (!queue.IsEmpty() && now >= queue.Peek().tick) {
    // Taken off the queue before it runs, so the handler may push or clear entries; this copy
    // keeps the event alive meanwhile.
    const Queued due = queue.Pop();
    Event<>& event = *due.event;
    event.ExecuteEvent();
    // A later due time means the event was queued again, so it must not be cleaned up or pooled
    // yet. An entry due at 5 whose handler reschedules it by 2 at time 5.1 now has tick 7.1.
    if (event.tick > due.tick) continue;
    event.Cleanup();
    if (!event.ShouldCache) continue;
    const auto pool = State().eventPools.find(std::type_index(typeid(event)));
    if (pool == State().eventPools.end()) {
      engine::Log::Error("No Pool for: " + engine::PrintableTypeName(typeid(event)));
    } else {
      pool->second.push_back(due.event);
    }
  }
  return queue.Count();
}

void Simulation::Clear() { State().eventQueue.Clear(); }

std::size_t Simulation::Count() { return State().eventQueue.Count(); }

void Simulation::Reset() {
  SimulationState& state = State();
  state.eventQueue.Clear();
  state.eventPools.clear();
  // Moved out first, because a model's destructor may create another model and so add to the list
  // during the loop.
  const std::vector<void (*)()> models = std::move(state.models);
  state.models.clear();
  for (const auto reset : models) reset();
}

std::unordered_map<std::type_index, Simulation::Pool>& Simulation::Pools() { return State().eventPools; }

void Simulation::TrackModel(void (*reset)()) {
  auto& models = State().models;
  if (std::find(models.begin(), models.end(), reset) == models.end()) models.push_back(reset);
}

}  // namespace Pebblekit
