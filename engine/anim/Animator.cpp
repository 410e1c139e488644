/*
 * Runs a state machine over named parameters. Tick picks the scaled or real frame time and hands
 * it to Advance, which moves the normalised time, reports a finished clip and then tries the
 * transitions in their listed order: CanFire checks one through Holds, and Fire clears its
 * triggers and enters the target through Play. The setters go through Writable and may add a
 * parameter, while the getters only look one up. The machine reads parameters_, not declared_, so
 * BindFields ends with ResetParameters to carry the defaults over.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<Animator> registerAnimator;

// currentState returns a reference, so a machine without states needs an empty string that
// outlives the call.
const std::string& NoState() {
  static const std::string none;
  return none;
}
}  // namespace

Animator::Parameter* Animator::Find(std::string_view name) {
  const auto found = std::find_if(parameters_.begin(), parameters_.end(),
                                  [name](const Parameter& parameter) { return parameter.name == name; });
  return found == parameters_.end() ? nullptr : &*found;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
  return const_cast<Animator*>(this)->Find(name);
}

// The pointer leads into parameters_ and holds only until that vector grows or is cleared, so the
// setters write through it at once. A parameter added here that is not in declared_ is dropped by
// the next ResetParameters.
Animator::Parameter* Animator::Writable(std::string_view name, AnimatorParameterType type) {
  Parameter* parameter = Find(name);
  if (parameter == nullptr) {
    parameters_.push_back({std::string(name), type});
    return &parameters_.back();
  }
  if (parameter->type != type) {
    Log::Warning("Animator " + this->name() + ": parameter '" + std::string(name) + "' is a " +
                 EnumTableOf(parameter->type).Name(parameter->type) + ", not a " + EnumTableOf(type).Name(type));
    return nullptr;
  }
  return parameter;
}

void Animator::SetTrigger(std::string_view name) {
  if (Parameter* parameter = Writable(name, AnimatorParameterType::Trigger)) parameter->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* parameter = Find(name); parameter && parameter->type == AnimatorParameterType::Trigger) {
    parameter->flag = false;
  }
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const Parameter* parameter = Find(name);
  return parameter && parameter->type == AnimatorParameterType::Trigger && parameter->flag;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* parameter = Writable(name, AnimatorParameterType::Bool)) parameter->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter* parameter = Find(name);
  return parameter && parameter->type == AnimatorParameterType::Bool && parameter->flag;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Parameter* parameter = Writable(name, AnimatorParameterType::Float)) parameter->number = value;
}

float Animator::GetFloat(std::string_view name) const {
  const Parameter* parameter = Find(name);
  return parameter && parameter->type == AnimatorParameterType::Float ? parameter->number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (Parameter* parameter = Writable(name, AnimatorParameterType::Int)) parameter->integer = value;
}

int Animator::GetInteger(std::string_view name) const {
  const Parameter* parameter = Find(name);
  return parameter && parameter->type == AnimatorParameterType::Int ? parameter->integer : 0;
}

bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

void Animator::ResetParameters() {
  parameters_.clear();
  for (const AnimatorParameter& declared : declared_) {
    // When a name is declared twice, the first declaration wins.
    if (Find(declared.name)) continue;
    Parameter parameter{declared.name, declared.type};
    // A default of 2.7 gives number 2.7 and integer 2. A trigger starts cleared whatever its
    // default.
    parameter.number = declared.defaultValue;
    parameter.integer = static_cast<int>(declared.defaultValue);
    parameter.flag = declared.type == AnimatorParameterType::Bool && declared.defaultValue != 0.0f;
    parameters_.push_back(std::move(parameter));
  }
}

void Animator::Rebind() {
  ResetParameters();
  // This also runs with no states at all; currentState and Advance check for that before they
  // index states_.
  Enter(0, 0.0f);
}

const std::string& Animator::currentState() const {
  return states_.empty() ? NoState() : states_[current_].name;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  const auto found = std::find_if(states_.begin(), states_.end(),
                                  [state](const AnimatorState& candidate) { return candidate.name == state; });
  if (found == states_.end()) return false;
  Enter(static_cast<std::size_t>(found - states_.begin()), normalizedTime);
  return true;
}

// Clearing endReported_ lets a state that is entered again, even the current one, report its end
// once more.
void Animator::Enter(std::size_t state, float normalizedTime) {
  current_ = state;
  normalizedTime_ = normalizedTime;
  endReported_ = false;
}

// A condition on a missing parameter fails, even IfNot, and Fire relies on that. An integer is
// compared as a float, so 3 is Greater than a threshold of 2.5.
bool Animator::Holds(const AnimatorCondition& condition) const {
  const Parameter* parameter = Find(condition.parameter);
  if (parameter == nullptr) return false;
  const float value = parameter->type == AnimatorParameterType::Int ? static_cast<float>(parameter->integer)
                                                                      : parameter->number;
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return parameter->flag;
    case AnimatorConditionMode::IfNot:
      return !parameter->flag;
    case AnimatorConditionMode::Greater:
      return value > condition.threshold;
    case AnimatorConditionMode::Less:
      return value < condition.threshold;
    case AnimatorConditionMode::Equals:
      return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

bool Animator::CanFire(const AnimatorTransition& transition) const {
  const std::string& state = currentState();
  // Without a named source the target itself is ruled out, or conditions that stay true would
  // re-enter it every frame. A transition that names its source may lead back to that same state.
  if (transition.from.empty() ? transition.to == state : transition.from != state) return false;
  if (transition.hasExitTime && normalizedTime_ < transition.exitTime) return false;
  // An empty condition list counts as met, so such a transition waits only for its source state
  // and exit time.
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const AnimatorCondition& condition) { return Holds(condition); });
}

void Animator::Fire(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    // Find cannot give null here: CanFire has just passed, and Holds fails for a missing
    // parameter. Clearing the flag means a trigger set once fires one transition, not one on each
    // later frame.
    if (Parameter* parameter = Find(condition.parameter); parameter->type == AnimatorParameterType::Trigger) {
      parameter->flag = false;
    }
  }
  Play(transition.to);
}

void Animator::Advance(float frameDelta) {
  if (states_.empty()) return;
  const AnimatorState& state = states_[current_];
  const float step = frameDelta * speed_ * state.speed;
  // With both speeds at 1, a 2 second clip gains 0.05 in a frame of 0.1 seconds. A length of 0
  // cannot be divided by and counts as played to the end.
  normalizedTime_ = state.length > 0.0f ? normalizedTime_ + step / state.length : 1.0f;
  if (!state.loop && normalizedTime_ >= 1.0f) {
    normalizedTime_ = 1.0f;
    if (!endReported_) {
      // Set before the event because a handler may call Play, whose Enter clears the flag; setting
      // it afterwards would suppress the new state's own report.
      endReported_ = true;
      stateEnded.Invoke(state.name);
    }
  }
  // One transition a frame, the first that may fire.
  for (const AnimatorTransition& transition : transitions_) {
    // CanFire looks up the current state afresh, so a Play made by a stateEnded handler decides
    // which transitions apply.
    if (CanFire(transition)) {
      Fire(transition);
      break;
    }
  }
}

void Animator::Tick() {
  Advance(timeMode_ == AnimatorTimeMode::RealTime ? Time::realFrameDelta() : Time::frameDelta());
}

void Animator::BindFields(TemplateFields& fields) {
  fields("speed", speed_);
  fields("timeMode", timeMode_);
  fields("parameters", declared_);
  fields("states", states_);
  fields("transitions", transitions_);
  // A transition kept without its target would make Play fail in Fire, using up triggers with no
  // change of state.
  std::erase_if(transitions_, [this](const AnimatorTransition& transition) {
    const bool known = std::any_of(states_.begin(), states_.end(),
                                   [&transition](const AnimatorState& state) { return state.name == transition.to; });
    if (!known) Log::Warning("Animator " + name() + ": transition to unknown state '" + transition.to + "' left out");
    return !known;
  });
  ResetParameters();
}

}  // namespace engine
