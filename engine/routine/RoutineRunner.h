#pragma once
// Runs every started routine. A routine belongs to a host (any object address, usually a component, or
// none); stopping a host stops its routines. The frame loop resumes waiting routines in two places: the
// routines phase (frame and timed waits) and the end of the frame.
//
// A routine that throws is logged as an error and ends; nothing else is affected.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class RoutineRunner {
 public:
  // Runs the routine's first step now; returns no handle when it ended in that step.
  static RoutineHandle Begin(Routine routine, const void* host = nullptr);
  // Stops the routine; from inside itself, it stops at its next wait. An empty or ended handle is ignored.
  static void Stop(const RoutineHandle& handle);
  static void StopAll(const void* host);
  static std::size_t RunningCount(const void* host);

  // Frame phase: routines whose frame or timed wait is over, and those whose awaited routine was stopped.
  static void ResumeFrameWaits();
  // Frame phase: routines waiting for the end of the frame.
  static void ResumeEndOfFrame();

  // Drops every routine without running it further; for tests.
  static void Reset();
};

namespace detail {
// Used by the awaitables.
std::shared_ptr<RoutineState> LaunchRoutine(Routine routine, const void* host);
std::uint64_t EndOfFramePass();
}  // namespace detail

}  // namespace engine
