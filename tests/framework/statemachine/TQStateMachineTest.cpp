/*
 * Takes one state machine component through a deactivate and reactivate cycle and checks that its
 * state outlives it. Guard registers handlers under string keys; SetCurrentState runs the enter
 * handler and StateUpdate the update handler of the current state. Both append to calls, so that
 * vector records which handlers ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/statemachine/TQStateMachine.h"

namespace {

TIDEWELL_ENUM(GuardState, int, None, Idle, Move)

class Guard : public Pebblekit::TQStateMachine<Guard, GuardState> {
 public:
  static Pebblekit::StateHandlerTable<Guard> StateHandlers() {
    // Idle has just an enter handler and Move just an update handler, so entering Move adds
    // nothing to calls.
    return {{"Idle_EnterState", &Guard::Idle_EnterState}, {"Move_SuperUpdate", &Guard::Move_SuperUpdate}};
  }
  std::vector<std::string> calls;

  void LogicUpdate() { StateUpdate(); }

 private:
  void Idle_EnterState() { calls.push_back(name() + " idle"); }
  void Move_SuperUpdate() { calls.push_back(name() + " move"); }
};

class TQStateMachineTest : public ::testing::Test {
 protected:
  TQStateMachineTest() {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  ~TQStateMachineTest() override { engine::StaticResets::ResetAll(); }
};

}  // namespace

TEST_F(TQStateMachineTest, ComponentActorKeepsItsMachineAcrossReuse) {
  engine::SceneObject& object = engine::SceneObject::Create("Keeper");
  Guard& guard = object.AddComponent<Guard>();
  guard.SetCurrentState(GuardState::Idle);
  guard.SetCurrentState(GuardState::Move);
  guard.LogicUpdate();
  object.SetActive(false);
  object.SetActive(true);
  guard.LogicUpdate();
  // The second "move" comes from the update after reactivation, with no new SetCurrentState; a
  // machine that restarted would lose it.
  EXPECT_EQ(guard.calls, (std::vector<std::string>{"Keeper idle", "Keeper move", "Keeper move"}));
  EXPECT_EQ(guard.lastState, GuardState::Idle);
  EXPECT_EQ(object.GetComponent<Guard>(), &guard);
}
