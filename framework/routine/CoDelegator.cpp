/*
 * Runs routines on a scene singleton and defers actions through two static queues. Enqueue stores
 * the action and starts a RunQueue routine unless one is already serving that queue. RunQueue
 * waits once, runs the actions present at that point, removes them and starts a successor if more
 * have arrived.
 */
#include "framework/routine/CoDelegator.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/singleton/SingletonRegistry.h"

namespace Pebblekit {
namespace {
const engine::ComponentRegistrar<CoDelegator> registerCoDelegator;
}  // namespace

CoDelegator::Queue CoDelegator::mNextTickCalls{};
CoDelegator::Queue CoDelegator::mWaitForEndCalls{{}, {}, true};

engine::RoutineHandle CoDelegator::Coroutine(engine::Routine routine) {
  if (CoDelegator* host = Instance()) return host->StartRoutine(std::move(routine));
  engine::Log::Error("CoDelegator has no instance; the routine runs without a host");
  return engine::RoutineRunner::Begin(std::move(routine));
}

void CoDelegator::StopCoroutineEx(const engine::RoutineHandle& handle) { engine::RoutineRunner::Stop(handle); }

void CoDelegator::NextTickCall(Action action) { Enqueue(mNextTickCalls, std::move(action)); }

void CoDelegator::WaitForEndCall(Action action) { Enqueue(mWaitForEndCalls, std::move(action)); }

void CoDelegator::ResetQueues() {
  for (Queue* queue : {&mNextTickCalls, &mWaitForEndCalls}) {
    engine::RoutineRunner::Stop(queue->runner);
    queue->calls.clear();
    queue->runner = {};
  }
}

void CoDelegator::Enqueue(Queue& queue, Action action) {
  SingletonRegistry::Track(&ResetQueues);
  queue.calls.push_back(std::move(action));
  // A runner that was stopped with its host no longer counts, so the queue never stays stuck.
  if (!queue.runner.IsRunning()) queue.runner = Coroutine(RunQueue(queue));
}

// Waiting comes first, so no action runs inside the Enqueue call that starts the routine.
engine::Routine CoDelegator::RunQueue(Queue& queue) {
  if (queue.endOfFrame) {
    co_await engine::EndOfFrame{};
  } else {
    co_await engine::NextFrame{};
  }
  // Actions queued while these run wait for the next pass.
  std::size_t count = queue.calls.size();
  // The size is checked again on each turn because an action may call ResetQueues and empty the
  // queue.
  for (std::size_t i = 0; i < count && i < queue.calls.size(); ++i) {
    // The action is moved out before it runs, since it may queue another and make the vector
    // reallocate.
    const Action action = std::move(queue.calls[i]);
    try {
      if (action) action();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("CoDelegator deferred action failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("CoDelegator deferred action failed");
    }
  }
  // With three actions, of which the first queues a fourth, three are erased and the fourth stays;
  // after a reset the count drops to 0.
  count = std::min(count, queue.calls.size());
  queue.calls.erase(queue.calls.begin(), queue.calls.begin() + static_cast<std::ptrdiff_t>(count));
  // The handle is replaced here because Enqueue starts no runner while this one is still running.
  queue.runner = queue.calls.empty() ? engine::RoutineHandle() : Coroutine(RunQueue(queue));
}

}  // namespace Pebblekit
