#pragma once
// The data of an animation state machine, as a template gives it: its parameters with their defaults,
// its states (a clip length each), and the transitions between them with the conditions that fire them.

#include <string>
#include <vector>

#include "engine/core/EnumTable.h"

namespace engine {

class TemplateFields;

TIDEWELL_ENUM(AnimatorParameterType, int, Float, Int, Bool, Trigger)
// If and IfNot test a bool or a trigger; the others compare a number with the threshold.
TIDEWELL_ENUM(AnimatorConditionMode, int, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  // The starting value: a number, or for a bool non-zero as true.
  float defaultValue = 0.0f;

  void BindFields(TemplateFields& fields);
};

struct AnimatorState {
  std::string name;
  // Seconds of the state's clip at speed 1; 0 ends it at once.
  float length = 1.0f;
  float speed = 1.0f;
  bool loop = false;

  void BindFields(TemplateFields& fields);
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;

  void BindFields(TemplateFields& fields);
};

struct AnimatorTransition {
  // The state it leaves; empty: any state but the target.
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // With an exit time the transition waits until the state's normalised time reaches it.
  bool hasExitTime = false;
  float exitTime = 1.0f;

  void BindFields(TemplateFields& fields);
};

}  // namespace engine
