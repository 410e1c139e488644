/*
 * Passes on ownership of coroutine frames and turns a co_await into a record of what the routine
 * waits for. The await_suspend methods write that record into the RoutineState reached through the
 * promise, and the runner later compares it with the frame, pass or clock to decide when to
 * resume.
 */
#include "engine/routine/Routine.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {

Routine::Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (coroutine_) coroutine_.destroy();
    coroutine_ = std::exchange(other.coroutine_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

RoutineCoroutine Routine::Release() noexcept { return std::exchange(coroutine_, {}); }

bool Routine::Awaiter::await_suspend(RoutineCoroutine awaiting) {
  detail::RoutineState& parent = *awaiting.promise().state;
  const auto child = detail::LaunchRoutine(std::move(routine), parent.host);
  // The child's first step may have stopped the parent, for instance through their common host.
  // Staying suspended returns control to Step, which then ends the parent.
  if (parent.stopRequested) return true;
  // Returning false lets the parent carry on within the same step instead of waiting for a frame.
  if (child->ended) return false;
  // Through child, End stops the child together with its parent; awaited is what WakeWaitersOf
  // compares.
  parent.child = child;
  parent.awaited = child;
  parent.wait = detail::RoutineWait::Routine;
  return true;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
  const auto state = target.lock();
  return !state || state->ended;
}

bool RoutineHandle::Awaiter::await_suspend(RoutineCoroutine awaiting) const {
  detail::RoutineState& self = *awaiting.promise().state;
  const auto state = target.lock();
  // A routine awaiting itself could never be woken, so it simply goes on.
  if (!state || state->ended || state.get() == &self) return false;
  self.awaited = state;
  self.wait = detail::RoutineWait::Routine;
  return true;
}

void NextFrame::await_suspend(RoutineCoroutine awaiting) const {
  detail::RoutineState& state = *awaiting.promise().state;
  state.wait = detail::RoutineWait::Frame;
  state.waitFrame = Time::frameIndex();
}

void EndOfFrame::await_suspend(RoutineCoroutine awaiting) const {
  detail::RoutineState& state = *awaiting.promise().state;
  state.wait = detail::RoutineWait::EndOfFrame;
  // Each end-of-frame walk raises the pass number before it starts. A wait begun before pass 8
  // stores 7 and is due in it; one begun during pass 8 stores 8 and is held until pass 9.
  state.waitPass = detail::EndOfFramePass();
}

void WaitSeconds::await_suspend(RoutineCoroutine awaiting) const {
  detail::RoutineState& state = *awaiting.promise().state;
  state.wait = detail::RoutineWait::ScaledTime;
  // Kept beside the deadline so that a wait of zero seconds still lasts until a later frame.
  state.waitFrame = Time::frameIndex();
  state.deadline = Time::elapsed() + seconds;
}

void WaitRealSeconds::await_suspend(RoutineCoroutine awaiting) const {
  detail::RoutineState& state = *awaiting.promise().state;
  state.wait = detail::RoutineWait::RealTime;
  state.waitFrame = Time::frameIndex();
  state.deadline = Time::realElapsed() + seconds;
}

}  // namespace engine
