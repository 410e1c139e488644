/*
 * Ties the template field names of a state machine's parameters, states, conditions and
 * transitions to the struct members that hold them; a transition's conditions are a list whose
 * elements have fields of their own.
 */
#include "engine/anim/AnimatorGraph.h"

#include "engine/scene/TemplateFields.h"

namespace engine {

void AnimatorParameter::BindFields(TemplateFields& fields) {
  fields("name", name);
  fields("type", type);
  fields("default", defaultValue);
}

void AnimatorState::BindFields(TemplateFields& fields) {
  fields("name", name);
  fields("length", length);
  fields("speed", speed);
  fields("loop", loop);
}

void AnimatorCondition::BindFields(TemplateFields& fields) {
  fields("parameter", parameter);
  fields("mode", mode);
  fields("threshold", threshold);
}

void AnimatorTransition::BindFields(TemplateFields& fields) {
  fields("from", from);
  fields("to", to);
  fields("conditions", conditions);
  fields("hasExitTime", hasExitTime);
  fields("exitTime", exitTime);
}

}  // namespace engine
