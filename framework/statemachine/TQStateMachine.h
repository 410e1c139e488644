#pragma once
// The actors' state machine as a scene component: TQPureStateMachine on a component, so a pooled actor
// keeps its machine and bound handlers when it is reused. The actor calls StateUpdate() from the logic
// the park scene ticks.

#include "engine/scene/Component.h"
#include "framework/statemachine/TQPureStateMachine.h"

namespace Pebblekit {

template <typename Actor, typename S>
class TQStateMachine : public engine::Component, public TQPureStateMachine<Actor, S> {};

}  // namespace Pebblekit
