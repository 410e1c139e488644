/*
 * Checks a state machine that is built from template data and moved on by player.Step. Parameters
 * set between frames are weighed during the next step, which may change the state, consume a
 * trigger and report an ended state through stateEnded. The tests then read the state's name and
 * its normalised time, where 1 is one full length of the clip. The last test uses an animator with
 * no data at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace {

// Idle loops; the "Close" trigger leads to Closing (0.5 s, once), which returns to Idle at its end;
// "walk" leads from Idle to Walk and back when cleared; "level" above 2 leads to Fast from any state.
constexpr std::string_view kToast = R"({"name": "Toast", "components": [{"type": "engine.Animator", "fields": {
  "speed": 1,
  "parameters": [{"name": "Close", "type": "Trigger"}, {"name": "walk", "type": "Bool"},
                 {"name": "level", "type": "Int", "default": 1}, {"name": "blend", "type": "Float", "default": 0.25}],
  "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Closing", "length": 0.5},
             {"name": "Walk", "length": 2, "loop": true}, {"name": "Fast", "length": 1, "loop": true}],
  "transitions": [
    {"from": "Idle", "to": "Closing", "conditions": [{"parameter": "Close", "mode": "If"}]},
    {"from": "Closing", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "walk", "mode": "If"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "walk", "mode": "IfNot"}]},
    {"to": "Fast", "conditions": [{"parameter": "level", "mode": "Greater", "threshold": 2}]},
    {"from": "Idle", "to": "Nowhere"}
  ]}}]})";

class AnimatorTest : public animtest::AnimTest {
 protected:
  // Each call spawns another object, so a test calls this once and keeps the reference.
  engine::Animator& Toast() { return *Spawn(kToast).GetComponent<engine::Animator>(); }
};

TEST_F(AnimatorTest, TemplateDeclaresParametersStatesAndTransitions) {
  engine::Animator& animator = Toast();
  EXPECT_EQ(animator.currentState(), "Idle") << "the first state is the entry";
  EXPECT_EQ(animator.GetInteger("level"), 1);
  EXPECT_EQ(animator.GetFloat("blend"), 0.25f);
  EXPECT_FALSE(animator.GetBool("walk"));
  EXPECT_TRUE(animator.HasParameter("Close"));
  EXPECT_FALSE(animator.IsTriggerSet("Close"));
  EXPECT_FALSE(animator.Play("Nowhere")) << "the transition to an unknown state was left out";
}

TEST_F(AnimatorTest, TriggerDrivesTransitionOnceAndIsConsumed) {
  engine::Animator& animator = Toast();
  std::vector<std::string> ended;
  animator.stateEnded.Add([&ended](const std::string& state) { ended.push_back(state); });
  player.Step(0.1f);
  animator.SetTrigger("Close");
  EXPECT_TRUE(animator.IsTriggerSet("Close"));
  // The step that takes a transition enters the new state at time 0 and spends none of its own 0.1
  // s there, so the times below count from zero.
  player.Step(0.1f);
  EXPECT_EQ(animator.currentState(), "Closing");
  EXPECT_FALSE(animator.IsTriggerSet("Close")) << "the transition consumed the trigger";
  EXPECT_EQ(animator.normalizedTime(), 0.0f);
  // Closing is 0.5 s long, so 0.25 s is half of it. The second 0.25 s reaches exit time 1, and
  // both the end report and the return to Idle fall in that step.
  player.Step(0.25f);
  EXPECT_EQ(animator.currentState(), "Closing");
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
  player.Step(0.25f);
  EXPECT_EQ(ended, std::vector<std::string>{"Closing"}) << "a clip that does not loop reports its end";
  EXPECT_EQ(animator.currentState(), "Idle") << "the exit-time transition runs at the clip's end";
  // These 1.5 s pass the end of the 1 s Idle loop, which would add a second entry if loops
  // reported.
  Frames(3, 0.5f);
  EXPECT_EQ(ended.size(), 1u) << "a looping state reports no end";
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndRebindRestoresDefaults) {
  engine::Animator& animator = Toast();
  animator.SetBool("walk", true);
  player.Step(0.1f);
  EXPECT_EQ(animator.currentState(), "Walk");
  EXPECT_TRUE(animator.GetBool("walk")) << "a bool is not consumed";
  animator.SetBool("walk", false);
  player.Step(0.1f);
  EXPECT_EQ(animator.currentState(), "Idle");
  // 3 is above the threshold of 2 and stays there, so the condition still holds on the following
  // step, when Fast is already playing.
  animator.SetInteger("level", 3);
  player.Step(0.1f);
  EXPECT_EQ(animator.currentState(), "Fast") << "a transition from any state";
  player.Step(0.1f);
  EXPECT_EQ(animator.currentState(), "Fast") << "it does not restart the state it leads to";
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.1f);

  animator.SetFloat("level", 9.0f);
  EXPECT_EQ(animator.GetInteger("level"), 3) << "a value of another type is refused";
  animator.SetTrigger("Close");
  animator.Rebind();
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_EQ(animator.normalizedTime(), 0.0f);
  EXPECT_EQ(animator.GetInteger("level"), 1);
  EXPECT_FALSE(animator.IsTriggerSet("Close"));
}

TEST_F(AnimatorTest, SpeedScalesNormalisedTimeOnScaledOrUnscaledTime) {
  engine::Animator& animator = Toast();
  animator.SetBool("walk", true);
  player.Step(0.1f);
  ASSERT_EQ(animator.currentState(), "Walk");
  animator.SetSpeed(2.0f);
  player.Step(0.5f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f) << "0.5 s at speed 2 of a 2 s clip";
  // Each frame adds 0.5 x 2 / 2 = 0.5, so three take the value from 0.5 to 2.0; it counts laps and
  // is not wrapped.
  Frames(3, 0.5f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 2.0f) << "a loop runs on past 1";

  engine::Time::SetClockRate(0.0f);
  player.Step(0.5f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 2.0f) << "frozen at time scale 0";
  // RealTime ignores the clock rate of 0 but still applies the speed: 0.5 s x 2 / 2 s adds 0.5.
  animator.SetTimeMode(engine::AnimatorTimeMode::RealTime);
  player.Step(0.5f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 2.5f);
}

// With no declared parameters, setting a name is enough to create it. Rebind then has no defaults
// to restore, so both values read as unset afterwards.
TEST_F(AnimatorTest, MachineWithoutDataKeepsWhatTheGameSets) {
  engine::SceneObject& object = engine::SceneObject::Create("Plain");
  engine::Animator& animator = object.AddComponent<engine::Animator>();
  animator.SetTrigger("Close");
  animator.SetBool("idle", true);
  player.Step(0.1f);
  EXPECT_TRUE(animator.IsTriggerSet("Close")) << "no transition consumes it";
  EXPECT_TRUE(animator.GetBool("idle"));
  EXPECT_TRUE(animator.currentState().empty());
  animator.ResetTrigger("Close");
  EXPECT_FALSE(animator.IsTriggerSet("Close"));
  animator.SetTrigger("Close");
  animator.Rebind();
  EXPECT_FALSE(animator.IsTriggerSet("Close"));
  EXPECT_FALSE(animator.GetBool("idle"));
}

}  // namespace
