#pragma once
// A handle to a started routine. It knows when the routine has ended or was stopped; an empty handle
// stands for a routine that ended in its first step.

#include <memory>

#include "engine/routine/Routine.h"

namespace engine {

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<detail::RoutineState>& state) : state_(state) {}

  bool IsRunning() const {
    const auto state = state_.lock();
    return state && !state->ended && !state->stopRequested;
  }
  explicit operator bool() const { return IsRunning(); }
  std::shared_ptr<detail::RoutineState> State() const { return state_.lock(); }

  struct Awaiter {
    std::weak_ptr<detail::RoutineState> target;
    bool await_ready() const noexcept;
    bool await_suspend(RoutineCoroutine awaiting) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
  }

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace engine
