/*
 * Checks a state machine that finds its handlers by name in a table supplied by each class, with
 * keys made of a state and a phase such as Move_EnterState. Assigning a state stores it first,
 * then runs the exit handler of the old state and the enter handler of the new one; StateUpdate
 * runs the per-frame handler between an early and a late hook. Handlers may assign states
 * themselves, and such nested changes finish before the outer call returns. The small actors below
 * write each call to a list, which the tests compare in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "framework/statemachine/TQPureStateMachine.h"

namespace {

// Ride and Leave continue from Move as 6 and 7, so the values have a gap after 0.
TIDEWELL_ENUM(WalkerState, int, Idle = 0, Move = 5, Ride, Leave)

using Pebblekit::StateHandlerTable;

// Polymorphic like the actors' real bases: GCC's vptr sanitizer misreads a call through a member
// pointer into a non-polymorphic base that does not start the object.
struct WalkerBase {
  virtual ~WalkerBase() = default;
  std::vector<std::string> calls;
  void Leave_EnterState() { calls.push_back("Leave_EnterState"); }
};

class Walker : public WalkerBase, public Pebblekit::TQPureStateMachine<Walker, WalkerState> {
 public:
  static inline int tableBuilds = 0;

  // The string key decides when a handler runs. Leave_EnterState is inherited, and its member
  // pointer converts to one of Walker, so handlers of a base can be listed beside the class's own.
  // The counter shows how often the table is asked for.
  static StateHandlerTable<Walker> StateHandlers() {
    ++tableBuilds;
    return {
        {"Idle_EnterState", &Walker::Idle_EnterState},
        {"Idle_ExitState", &Walker::Idle_ExitState},
        {"Move_EnterState", &Walker::Move_EnterState},
        {"Move_SuperUpdate", &Walker::Move_SuperUpdate},
        {"Move_ExitState", &Walker::Move_ExitState},
        {"Ride_SuperUpdate", &Walker::Ride_SuperUpdate},
        {"Leave_EnterState", &Walker::Leave_EnterState},
    };
  }

  // When set, Ride's per-frame handler moves the walker to Leave.
  bool leaveGoesIdle = false;

 protected:
  void EarlyGlobalSuperUpdate() override { calls.push_back("Early"); }
  void LateGlobalSuperUpdate() override { calls.push_back("Late"); }

 private:
  // Adds the state that reads as current at the moment of the call, which makes visible that exit
  // handlers already see the new state. It needs a state to be set, so it is used from state
  // handlers and not from the early and late hooks, which also run without one.
  void Record(const std::string& handler) {
    calls.push_back(handler + "@" + engine::EnumName(*currentState()));
  }
  void Idle_EnterState() { Record("Idle_EnterState"); }
  void Idle_ExitState() { Record("Idle_ExitState"); }
  void Move_EnterState() { Record("Move_EnterState"); }
  void Move_SuperUpdate() { Record("Move_SuperUpdate"); }
  void Move_ExitState() { Record("Move_ExitState"); }
  void Ride_SuperUpdate() {
    Record("Ride_SuperUpdate");
    if (leaveGoesIdle) SetCurrentState(WalkerState::Leave);
  }
};

// Leave_EnterState comes from the base; a walker that leaves goes idle from inside that handler.
class Leaver : public WalkerBase, public Pebblekit::TQPureStateMachine<Leaver, WalkerState> {
 public:
  // Leave_EnterState is bound to OnLeave here: the key counts, not the name of the function.
  static StateHandlerTable<Leaver> StateHandlers() {
    return {
        {"Leave_EnterState", &Leaver::OnLeave},
        {"Idle_EnterState", &Leaver::Idle_EnterState},
        {"Leave_ExitState", &Leaver::Leave_ExitState},
    };
  }
  // Cleared by a test that needs the actor to stay in Leave.
  bool goesIdle = true;

 private:
  void OnLeave() {
    calls.push_back("Leave_EnterState");
    if (!goesIdle) return;
    SetCurrentState(WalkerState::Idle);
    // Reached only after the nested change to Idle has run completely, so its place in the list
    // shows the nesting.
    calls.push_back("Leave_EnterState done");
  }
  void Idle_EnterState() { calls.push_back("Idle_EnterState"); }
  void Leave_ExitState() {
    calls.push_back("Leave_ExitState");
    // Leaving Leave for Ride sends the walker straight on to Move.
    if (currentState() == WalkerState::Ride) SetCurrentState(WalkerState::Move);
  }
};

// Each key is wrong in a different half: Mvoe is no state, and Enter is no known phase. Both point
// to the same counter, so a single wrong binding would show.
class Misspelt : public Pebblekit::TQPureStateMachine<Misspelt, WalkerState> {
 public:
  static StateHandlerTable<Misspelt> StateHandlers() {
    return {{"Mvoe_EnterState", &Misspelt::Enter}, {"Move_Enter", &Misspelt::Enter}};
  }
  int enters = 0;

 private:
  void Enter() { ++enters; }
};

class StateMachineTest : public ::testing::Test {
 protected:
  StateMachineTest() {
    // Some tests provoke warnings on purpose; this keeps them out of the test output.
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  ~StateMachineTest() override { engine::StaticResets::ResetAll(); }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(StateMachineTest, FirstAssignmentOnlyEnters) {
  Walker w;
  EXPECT_FALSE(w.currentState().has_value());
  // Without a state the two global hooks still run, and nothing between them.
  w.StateUpdate();
  EXPECT_EQ(w.calls, (Calls{"Early", "Late"}));
  w.calls.clear();
  w.SetCurrentState(WalkerState::Move);
  EXPECT_EQ(w.calls, (Calls{"Move_EnterState@Move"}));
  EXPECT_FALSE(w.lastState.has_value());
  EXPECT_EQ(w.currentState(), WalkerState::Move);
}

TEST_F(StateMachineTest, ChangesRunExitOfTheLeftStateThenEnterOfTheNew) {
  Walker w;
  w.SetCurrentState(WalkerState::Idle);
  w.calls.clear();
  w.SetCurrentState(WalkerState::Move);
  // The new state already reads while the old one's exit runs.
  EXPECT_EQ(w.calls, (Calls{"Idle_ExitState@Move", "Move_EnterState@Move"}));
  EXPECT_EQ(w.lastState, WalkerState::Idle);

  w.calls.clear();
  // Assigning the current state is a full change and not a no-op: exit and enter both run, and
  // lastState becomes Move as well.
  w.SetCurrentState(WalkerState::Move);
  EXPECT_EQ(w.calls, (Calls{"Move_ExitState@Move", "Move_EnterState@Move"})) << "assigning Move again restarts it";
  EXPECT_EQ(w.lastState, WalkerState::Move);

  w.calls.clear();
  w.StateUpdate();
  EXPECT_EQ(w.calls, (Calls{"Early", "Move_SuperUpdate@Move", "Late"}));
}

TEST_F(StateMachineTest, StateWithOnlyAPerFrameHandler) {
  Walker w;
  w.SetCurrentState(WalkerState::Move);
  w.calls.clear();
  w.SetCurrentState(WalkerState::Ride);
  EXPECT_EQ(w.calls, (Calls{"Move_ExitState@Ride"}));
  w.calls.clear();
  w.SetCurrentState(WalkerState::Idle);
  EXPECT_EQ(w.calls, (Calls{"Idle_EnterState@Idle"})) << "leaving Ride runs nothing of Ride";
  w.SetCurrentState(WalkerState::Ride);
  w.calls.clear();
  w.StateUpdate();
  EXPECT_EQ(w.calls, (Calls{"Early", "Ride_SuperUpdate@Ride", "Late"}));

  // A value that is no member of the enumeration binds nothing.
  w.SetCurrentState(static_cast<WalkerState>(42));
  // Cleared after entering the unknown value, so the list covers one update in it and then the
  // change to Ride. Only the global hooks appear, as Ride has no enter handler.
  w.calls.clear();
  w.StateUpdate();
  w.SetCurrentState(WalkerState::Ride);
  EXPECT_EQ(w.calls, (Calls{"Early", "Late"}));
}

TEST_F(StateMachineTest, HandlerFromABaseClassAndChangeFromAPerFrameHandler) {
  Walker w;
  w.SetCurrentState(WalkerState::Ride);
  w.leaveGoesIdle = true;
  w.calls.clear();
  w.StateUpdate();
  // The change happens in the middle of the update: Leave is entered at once, and the late hook
  // still follows.
  EXPECT_EQ(w.calls, (Calls{"Early", "Ride_SuperUpdate@Ride", "Leave_EnterState", "Late"}));
  EXPECT_EQ(w.currentState(), WalkerState::Leave);
}

TEST_F(StateMachineTest, NestedChangesCompleteBeforeTheOuterAssignmentReturns) {
  Leaver l;
  l.SetCurrentState(WalkerState::Leave);
  // Entering Leave assigns Idle from inside its handler. Leave is exited and Idle entered before
  // the handler goes on to its last line.
  EXPECT_EQ(l.calls, (Calls{"Leave_EnterState", "Leave_ExitState", "Idle_EnterState", "Leave_EnterState done"}));
  EXPECT_EQ(l.currentState(), WalkerState::Idle);
  EXPECT_EQ(l.lastState, WalkerState::Leave);

  // An exit handler that assigns a state runs once, not again for its own nested change.
  l.goesIdle = false;
  l.SetCurrentState(WalkerState::Leave);
  l.calls.clear();
  // The exit handler sees Ride as current and assigns Move. That nested change does not call the
  // exit again, and the outer assignment does not put Ride back afterwards, so the walker ends in
  // Move.
  l.SetCurrentState(WalkerState::Ride);
  EXPECT_EQ(l.calls, (Calls{"Leave_ExitState"}));
  EXPECT_EQ(l.currentState(), WalkerState::Move);
}

TEST_F(StateMachineTest, TimeEnteredStateIsTheScaledTimeOfTheChange) {
  Walker w;
  engine::Time::Advance(0.5f);
  w.SetCurrentState(WalkerState::Idle);
  const float first = w.timeEnteredState;
  EXPECT_FLOAT_EQ(first, 0.5f);
  w.SetCurrentState(WalkerState::Move);
  // No time has passed between the two changes, so both carry the same stamp.
  EXPECT_FLOAT_EQ(w.timeEnteredState - first, 0.0f) << "same frame";
  engine::Time::SetClockRate(2.0f);
  // At double rate 0.25 s counts as 0.5 s of scaled time. Assigning Move again also renews the
  // stamp, which is now 1.0.
  engine::Time::Advance(0.25f);
  w.SetCurrentState(WalkerState::Move);
  EXPECT_FLOAT_EQ(w.timeEnteredState - first, 0.5f);
}

TEST_F(StateMachineTest, HandlersAreLookedUpOncePerClass) {
  Walker a;
  Walker b;
  for (Walker* w : {&a, &b}) {
    w->SetCurrentState(WalkerState::Idle);
    w->SetCurrentState(WalkerState::Move);
    w->StateUpdate();
  }
  // Two objects with several changes and updates share one table. The counter is static and is not
  // set back here, so the 1 also covers walkers of earlier tests in the same process.
  EXPECT_EQ(Walker::tableBuilds, 1);
}

TEST_F(StateMachineTest, MisspeltHandlerIsReportedAndNeverRuns) {
  // Capturing starts before the class is first used, so the warnings about its table cannot be
  // missed.
  engine::LogCapture log;
  Misspelt m;
  m.SetCurrentState(WalkerState::Move);
  EXPECT_EQ(m.enters, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "state handler Mvoe_EnterState names no state"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "state handler Move_Enter names no state"));
}
