#pragma once
// The bundle's routine host, on the bootstrap's object.

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "sdk/bootstrap/SingletonBehaviour.h"

namespace Kestrel::Bundles::Internal {

class ZKCoDelegator : public SingletonBehaviour<ZKCoDelegator> {
 public:
  // Runs the routine's first step inside this call; no handle when it ended there.
  static engine::RoutineHandle Coroutine(engine::Routine routine) {
    return Instance().StartRoutine(std::move(routine));
  }
  static void StopCoroutineEx(const engine::RoutineHandle& handle) { Instance().StopRoutine(handle); }
};

}  // namespace Kestrel::Bundles::Internal
