/*
 * Keeps started routines in one process-wide list and moves them forward step by step.
 * LaunchRoutine adds a routine and takes its first step; later ResumeFrameWaits and
 * ResumeEndOfFrame scan the list and call Step where the recorded wait is over. Step resumes the
 * coroutine, then ends it if it failed, was asked to stop or is done. The list has no lock, so
 * calls from different threads must not overlap.
 */
#include "engine/routine/RoutineRunner.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RecycledBlocks.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using detail::RoutineState;
using detail::RoutineWait;
using StatePtr = std::shared_ptr<RoutineState>;

struct Runner {
  std::vector<StatePtr> routines;
  std::uint64_t endOfFramePass = 0;
  int walking = 0;
};

Runner& State() {
  static Runner runner;
  return runner;
}

// Ended routines leave the list only while nobody walks it by index.
class Walk {
 public:
  Walk() { ++State().walking; }
  ~Walk() {
    // Walks nest, since a step taken in one can launch a routine and open another. Only the
    // outermost erases, so the indexes held by the outer loops stay valid.
    if (--State().walking == 0) std::erase_if(State().routines, [](const StatePtr& s) { return s->ended; });
  }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;
};

void Step(const StatePtr& state);

void WakeWaitersOf(const StatePtr& finished) {
  const Walk walk;
  auto& routines = State().routines;
  // Goes by index and copies the pointer because Step can launch routines, and the push_back may
  // reallocate the vector. The size is read anew each round, so waiters added meanwhile are seen
  // too.
  for (std::size_t i = 0; i < routines.size(); ++i) {
    const StatePtr waiter = routines[i];
    if (waiter->ended || waiter->running || waiter->wait != RoutineWait::Routine) continue;
    if (waiter->awaited.lock() == finished) Step(waiter);
  }
}

void StopState(const StatePtr& state);

// Never called while the routine's own step is on the stack.
void End(const StatePtr& state, bool finishedNormally) {
  if (state->ended) return;
  // Set before the frame is destroyed and the child stopped, so that a destructor in the frame
  // that stops this routine again finds nothing to do.
  state->ended = true;
  const StatePtr child = std::move(state->child);
  state->awaited.reset();
  if (state->coroutine) std::exchange(state->coroutine, {}).destroy();
  if (child) StopState(child);
  // Waiters of a stopped or failed routine are not stepped here. They resume in a later frame
  // phase, when IsDue finds the awaited routine ended or gone.
  if (finishedNormally) WakeWaitersOf(state);
}

void StopState(const StatePtr& state) {
  if (state->ended) return;
  state->stopRequested = true;
  // A coroutine frame must not be destroyed while it executes, so a running routine only keeps the
  // request, and Step acts on it once resume returns.
  if (!state->running) End(state, false);
}

std::string FailureText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return std::string("Routine failed: ") + e.what();
  } catch (...) {
    return "Routine failed: unknown exception";
  }
}

void Step(const StatePtr& state) {
  if (state->ended || state->running) return;
  // The old wait is cleared before resuming, because await_suspend records the next one during the
  // resume; clearing afterwards would wipe it.
  state->wait = RoutineWait::None;
  state->child.reset();
  state->awaited.reset();
  state->running = true;
  state->coroutine.resume();
  state->running = false;
  // The order of these tests matters. A coroutine that threw is also done, so testing done() first
  // would treat the failure as a normal end and wake its waiters. A routine that stopped itself
  // and then ran to its end likewise counts as stopped.
  if (const std::exception_ptr error = state->coroutine.promise().error) {
    Log::Error(FailureText(error));
    End(state, false);
  } else if (state->stopRequested) {
    End(state, false);
  } else if (state->coroutine.done()) {
    End(state, true);
  }
}

bool IsDue(const RoutineState& state, std::int64_t frame) {
  switch (state.wait) {
    case RoutineWait::Frame:
      return state.waitFrame < frame;
    case RoutineWait::ScaledTime:
      return state.waitFrame < frame && Time::elapsed() >= state.deadline;
    case RoutineWait::RealTime:
      return state.waitFrame < frame && Time::realElapsed() >= state.deadline;
    case RoutineWait::Routine: {
      const StatePtr awaited = state.awaited.lock();
      return !awaited || awaited->ended;
    }
    case RoutineWait::None:
    case RoutineWait::EndOfFrame:
      return false;
  }
  return false;
}

}  // namespace

namespace detail {

std::shared_ptr<RoutineState> LaunchRoutine(Routine routine, const void* host) {
  auto state = std::allocate_shared<RoutineState>(RecyclingAllocator<RoutineState>{});
  state->host = host;
  state->coroutine = routine.Release();
  if (!state->coroutine) {
    state->ended = true;
    return state;
  }
  // Needed before the first step, since the awaitables reach the state through this pointer.
  state->coroutine.promise().state = state.get();
  {
    const Walk walk;
    // Listed before its first step, so StopAll and RunningCount already see the routine when
    // called from inside that step.
    State().routines.push_back(state);
    Step(state);
  }
  return state;
}

std::uint64_t EndOfFramePass() { return State().endOfFramePass; }

}  // namespace detail

RoutineHandle RoutineRunner::Begin(Routine routine, const void* host) {
  const StatePtr state = detail::LaunchRoutine(std::move(routine), host);
  return state->ended ? RoutineHandle() : RoutineHandle(state);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  if (const StatePtr state = handle.State()) {
    const Walk walk;
    StopState(state);
  }
}

void RoutineRunner::StopAll(const void* host) {
  const Walk walk;
  auto& routines = State().routines;
  for (std::size_t i = 0; i < routines.size(); ++i) {
    const StatePtr state = routines[i];
    if (state->host == host) StopState(state);
  }
}

std::size_t RoutineRunner::RunningCount(const void* host) {
  std::size_t count = 0;
  for (const StatePtr& state : State().routines) {
    if (state->host == host && !state->ended && !state->stopRequested) ++count;
  }
  return count;
}

void RoutineRunner::ResumeFrameWaits() {
  const Walk walk;
  const std::int64_t frame = Time::frameIndex();
  auto& routines = State().routines;
  // The count is fixed here, so routines launched by these steps, which have had their first step
  // already, are not visited in this walk. The ended and running tests are made per routine
  // because an earlier step may have stopped or stepped a later one.
  const std::size_t count = routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    const StatePtr state = routines[i];
    if (!state->ended && !state->running && IsDue(*state, frame)) Step(state);
  }
}

void RoutineRunner::ResumeEndOfFrame() {
  const Walk walk;
  const std::uint64_t pass = ++State().endOfFramePass;
  auto& routines = State().routines;
  const std::size_t count = routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    const StatePtr state = routines[i];
    if (!state->ended && !state->running && state->wait == RoutineWait::EndOfFrame && state->waitPass < pass) {
      Step(state);
    }
  }
}

void RoutineRunner::Reset() {
  // The list is moved out and the runner renewed before frames are destroyed, so destructors that
  // call back into the runner do not alter the list being walked.
  std::vector<StatePtr> dropped = std::move(State().routines);
  State() = Runner{};
  for (const StatePtr& state : dropped) {
    state->ended = true;
    state->child.reset();
    if (state->coroutine && !state->running) std::exchange(state->coroutine, {}).destroy();
  }
}

}  // namespace engine
