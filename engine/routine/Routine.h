#pragma once
// Routines: C++20 coroutines stepped by the frame loop. A routine is a function returning `Routine` that
// co_awaits one of:
//   NextFrame{}                 resume in the routines phase of the next frame;
//   EndOfFrame{}                resume at the end of this frame (the next frame's end when already there);
//   WaitSeconds{s}           resume in the first routines phase at least s seconds of scaled time later;
//   WaitRealSeconds{s}   the same on unscaled time;
//   another Routine             start it on the same host (its first step runs at once) and resume when it
//                               has ended; stopping this routine stops that one too;
//   a RoutineHandle             resume when that routine has ended or was stopped.
// A lambda routine keeps its captures in the lambda object, which dies long before the routine ends:
// capture nothing and pass what the routine needs as parameters.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/core/RecycledBlocks.h"

namespace engine {

namespace detail {
struct RoutinePromise;
struct RoutineState;
}  // namespace detail

using RoutineCoroutine = std::coroutine_handle<detail::RoutinePromise>;

class Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // A routine that was never started is dropped without running.
  ~Routine();

  struct Awaiter {
    Routine& routine;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(RoutineCoroutine awaiting);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{*this}; }

  // Hands the coroutine to whoever runs it; the routine is empty afterwards.
  RoutineCoroutine Release() noexcept;

 private:
  friend struct detail::RoutinePromise;
  explicit Routine(RoutineCoroutine coroutine) noexcept : coroutine_(coroutine) {}

  RoutineCoroutine coroutine_;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine awaiting) const;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine awaiting) const;
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine awaiting) const;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine awaiting) const;
  void await_resume() const noexcept {}
};

namespace detail {

enum class RoutineWait { None, Frame, EndOfFrame, ScaledTime, RealTime, Routine };

// One started routine, shared by the runner and the handles given out for it.
struct RoutineState {
  RoutineCoroutine coroutine;
  const void* host = nullptr;
  RoutineWait wait = RoutineWait::None;
  std::int64_t waitFrame = 0;
  std::uint64_t waitPass = 0;
  double deadline = 0.0;
  std::shared_ptr<RoutineState> child;
  std::weak_ptr<RoutineState> awaited;
  bool running = false;
  bool stopRequested = false;
  bool ended = false;
};

struct RoutinePromise {
  RoutineState* state = nullptr;
  std::exception_ptr error;

  // Routine frames come and go all game: their memory is recycled.
  static void* operator new(std::size_t bytes) { return RecycledBlocks::Take(bytes); }
  static void operator delete(void* frame, std::size_t bytes) noexcept { RecycledBlocks::Give(frame, bytes); }

  Routine get_return_object() noexcept { return Routine(RoutineCoroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

}  // namespace detail
}  // namespace engine
