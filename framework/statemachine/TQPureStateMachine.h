#pragma once
// An actor's state machine over its own state enumeration S, on a plain object (TQStateMachine is the
// same machine on a scene component). Actor derives from it, lists its handlers in
// `static StateHandlerTable<Actor> StateHandlers()` and calls StateUpdate() from its per-frame logic.
//
// Every assignment of currentState, also of the state the actor is in, runs the left state's exit handler
// and then the new state's enter handler; a handler that assigns a state completes that change before
// the outer assignment returns.

#include <optional>
#include <utility>

#include "engine/core/Time.h"
#include "framework/statemachine/StateBindings.h"

namespace Pebblekit {

template <typename Actor, typename S>
class TQPureStateMachine {
 public:
  using Handler = typename StateBindings<Actor, S>::Handler;
  struct State {
    std::optional<S> currentState;
    Handler DoSuperUpdate = nullptr;
    Handler enterState = nullptr;
    Handler exitState = nullptr;
  };

  virtual ~TQPureStateMachine() = default;

  // None before the first assignment.
  const std::optional<S>& currentState() const { return state.currentState; }
  void SetCurrentState(S value) {
    ChangingState();
    state.currentState = value;
    ConfigureCurrentState();
  }

  void StateUpdate() {
    EarlyGlobalSuperUpdate();
    Run(state.DoSuperUpdate);
    LateGlobalSuperUpdate();
  }

  // Scaled game time of the last state change.
  float timeEnteredState = 0.0f;
  State state;
  std::optional<S> lastState;

 protected:
  // Work done every frame in every state, before and after the state's own.
  virtual void EarlyGlobalSuperUpdate() {}
  virtual void LateGlobalSuperUpdate() {}

  void ChangingState() {
    lastState = state.currentState;
    timeEnteredState = static_cast<float>(engine::Time::elapsed());
  }

  void ConfigureCurrentState() {
    // Taken before it runs, so an exit handler that assigns a state cannot run itself again.
    Run(std::exchange(state.exitState, nullptr));
    const auto& handlers = StateBindings<Actor, S>::ForClass().Of(*state.currentState);
    state.DoSuperUpdate = handlers.superUpdate;
    state.enterState = handlers.enterState;
    state.exitState = handlers.exitState;
    Run(state.enterState);
  }

 private:
  void Run(Handler handler) {
    if (handler) (static_cast<Actor*>(this)->*handler)();
  }
};

}  // namespace Pebblekit
