#pragma once
// The routine host: runs frame-stepped routines for plain objects and defers actions to the next frame
// (NextTickCall) or to the end of the current frame (WaitForEndCall). It is a scene singleton that lives
// for the whole process; its routines stop if its object is deactivated or destroyed.
//
// A deferred action that throws is logged; the rest of its pass runs and the queue stays usable.

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/singleton/TQSingletonBehaviour.h"

namespace Pebblekit {

class CoDelegator : public TQSingletonBehaviour<CoDelegator> {
 public:
  using Action = std::function<void()>;

  // Starts the routine on the host (its first step runs now); no handle when it ended in that step.
  static engine::RoutineHandle Coroutine(engine::Routine routine);
  static void StopCoroutineEx(const engine::RoutineHandle& handle);
  static void NextTickCall(Action action);
  static void WaitForEndCall(Action action);

  // Empties both queues; for tests.
  static void ResetQueues();

 private:
  struct Queue {
    std::vector<Action> calls;
    engine::RoutineHandle runner;
    bool endOfFrame = false;
  };
  static void Enqueue(Queue& queue, Action action);
  static engine::Routine RunQueue(Queue& queue);

  // Each queue keeps its actions in order and the handle of the runner serving them.
  static Queue mNextTickCalls;
  static Queue mWaitForEndCalls;
};

}  // namespace Pebblekit
