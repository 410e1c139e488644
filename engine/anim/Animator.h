#pragma once
// An animation state machine on a scene object. Headless nothing is drawn: the machine is data. Its
// states have a clip length and a speed; each frame (scaled time, or unscaled when asked) the current
// state's normalised time advances by the frame time × the animator's speed × the state's speed ÷ its
// length, then the first transition whose conditions hold moves it to another state and consumes the
// triggers it tested. A state that does not loop ends at normalised time 1 and reports it once.
//
// Parameters are float, int, bool or trigger. A template declares them with their defaults; setting one
// that is not declared adds it, so a machine without data still keeps what the game set. Rebind returns
// the machine to its first state with every parameter at its default and every trigger cleared.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorGraph.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace engine {

class TemplateFields;

TIDEWELL_ENUM(AnimatorTimeMode, int, Normal, RealTime)

class Animator : public Component {
 public:
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Back to the first state, parameters at their defaults, triggers cleared.
  void Rebind();

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorTimeMode timeMode() const { return timeMode_; }
  void SetTimeMode(AnimatorTimeMode mode) { timeMode_ = mode; }

  // The current state's name; empty for a machine without states.
  const std::string& currentState() const;
  bool IsInState(std::string_view name) const { return !states_.empty() && currentState() == name; }
  // Time in the current state in clip lengths: 0 on entry, 1 at the clip's end, beyond 1 for a loop.
  float normalizedTime() const { return normalizedTime_; }
  // Enters the named state at the given normalised time; false (and nothing changes) for an unknown name.
  bool Play(std::string_view state, float normalizedTime = 0.0f);

  // Steps the machine by a frame time (the frame loop calls it with the frame's time).
  void Advance(float frameDelta);

  // The name of a state that does not loop, once, when its clip has played to the end.
  Event<const std::string&> stateEnded;

  // Template fields: "speed", "timeMode", "parameters", "states", "transitions".
  void BindFields(TemplateFields& fields);

 protected:
  void Tick() override;

 private:
  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float number = 0.0f;
    int integer = 0;
    bool flag = false;
  };

  Parameter* Find(std::string_view name);
  const Parameter* Find(std::string_view name) const;
  // The parameter of that name and type, added when missing; null (with a warning) when the name
  // belongs to a parameter of another type.
  Parameter* Writable(std::string_view name, AnimatorParameterType type);
  bool Holds(const AnimatorCondition& condition) const;
  bool CanFire(const AnimatorTransition& transition) const;
  void Fire(const AnimatorTransition& transition);
  void Enter(std::size_t state, float normalizedTime);
  void ResetParameters();

  float speed_ = 1.0f;
  AnimatorTimeMode timeMode_ = AnimatorTimeMode::Normal;
  std::vector<AnimatorParameter> declared_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<Parameter> parameters_;
  std::size_t current_ = 0;
  float normalizedTime_ = 0.0f;
  bool endReported_ = false;
};

}  // namespace engine
