/*
 * Checks the heap and the event simulation built around due times. Tests schedule events against
 * the engine's game time, move that time forward and call Tick, which runs what is due and returns
 * how many events are still queued. Note records the text of each call that ran in a shared list,
 * so order can be compared. The static registries are reset before and after each simulation test,
 * since queue, pools and models would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "framework/simulation/HeapQueue.h"
#include "framework/simulation/Simulation.h"

using Pebblekit::HeapQueue;
using Pebblekit::Simulation;

namespace {

class SimulationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  void TearDown() override { engine::StaticResets::ResetAll(); }

  // Advances game time to `seconds` and ticks.
  std::size_t TickAt(double seconds) {
    // Advance takes a step and not a point in time, so the difference to the current time is
    // passed. The same time twice gives a step of 0 and just ticks.
    engine::Time::Advance(static_cast<float>(seconds - engine::Time::elapsed()));
    return Simulation::Tick();
  }

  std::shared_ptr<Simulation::Call> Note(float delay, std::string text) {
    auto call = Simulation::ScheduleCall(delay);
    // Setting the action after scheduling is early enough, because even a call with delay 0 waits
    // for a tick.
    call->Action = [this, text] { ran.push_back(text); };
    return call;
  }

  std::vector<std::string> ran;
};

// Runs again `times` times, one second apart.
class Repeating : public Simulation::Event<Repeating> {
 public:
  void Execute() override {
    ++runs;
    // Rescheduling from inside Execute puts the same object back in the queue, which also holds
    // back its Cleanup until the last run.
    if (runs < times) Simulation::Reschedule(*this, 1.0f);
  }
  void Cleanup() override { ++cleanups; }
  int runs = 0;
  int times = 3;
  int cleanups = 0;
};

}  // namespace

TEST(HeapQueue, PopsSmallestFirstAndRemoveKeepsTheOrder) {
  HeapQueue<int> heap;
  for (const int v : {5, 3, 8, 1}) heap.Push(v);
  std::vector<int> popped;
  while (!heap.IsEmpty()) popped.push_back(heap.Pop());
  EXPECT_EQ(popped, (std::vector<int>{1, 3, 5, 8}));

  heap.Push(7);
  EXPECT_EQ(heap.Pop(), 7);
  EXPECT_TRUE(heap.IsEmpty());

  // 200 draws from a range of about 50 values must contain duplicates, so this also checks that
  // Remove takes out one equal entry and not all of them. The fixed seed makes a failure
  // repeatable.
  engine::Random::Seed(7);
  std::vector<int> values;
  for (int i = 0; i < 200; ++i) {
    values.push_back(engine::Random::Range(0, 50));
    heap.Push(values.back());
  }
  for (int i = 0; i < 60; ++i) {
    const int gone = values[static_cast<std::size_t>(i)];
    EXPECT_TRUE(heap.Remove(gone));
    // Erases a single match to mirror the heap. At least 141 values are left at each lookup, so
    // the index stays in range.
    values.erase(std::find(values.begin(), values.end(), gone));
  }
  EXPECT_FALSE(heap.Remove(1000));
  EXPECT_TRUE(heap.Contains(values.front()));
  std::sort(values.begin(), values.end());
  popped.clear();
  while (!heap.IsEmpty()) popped.push_back(heap.Pop());
  EXPECT_EQ(popped, values);
}

TEST_F(SimulationTest, CallsRunAtTheFirstTickAtOrAfterTheirTimeInTimeOrder) {
  TickAt(10.0);
  Note(1.0f, "late");
  Note(0.5f, "early");
  const auto cancelled = Note(0.7f, "cancelled");
  cancelled->Cancel();
  // At 10.9 the call due at 10.5 runs and the cancelled one due at 10.7 is dropped, which leaves
  // the one due at 11.0 in the queue.
  EXPECT_EQ(TickAt(10.9), 1u);
  EXPECT_EQ(ran, (std::vector<std::string>{"early"}));
  EXPECT_EQ(TickAt(11.0), 0u);
  EXPECT_EQ(ran, (std::vector<std::string>{"early", "late"}));
  EXPECT_FALSE(cancelled->IsTriggered);
  EXPECT_FALSE(cancelled->IsCanceled);  // cleaned up when its time came

  // Delay 0 outside a tick waits for the next tick.
  const auto zero = Note(0.0f, "zero");
  EXPECT_FALSE(zero->IsTriggered);
  TickAt(11.0);
  EXPECT_TRUE(zero->IsTriggered);
}

TEST_F(SimulationTest, EqualTimesComeOutInHeapOrderAndZeroDelayCallsJoinTheRunningTick) {
  for (const char* name : {"A", "B", "C", "D", "E"}) Note(1.0f, name);
  TickAt(1.0);
  // What the sift-to-leaf pop gives for five equal keys pushed in order; not the order of scheduling.
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "C", "E", "B", "D"}));

  ran.clear();
  auto first = Simulation::ScheduleCall(1.0f);
  first->Action = [this] {
    ran.push_back("first");
    Note(0.0f, "spawned");
  };
  Note(2.0f, "next second");
  TickAt(2.0);
  // "spawned" is due at 2.0, the time of the running tick, and joins it. "next second" is due at
  // 3.0 and stays queued.
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "spawned"}));
}

TEST_F(SimulationTest, NotANumberIsRefusedAndFailuresLeaveTheRestForTheNextTick) {
  engine::LogCapture log;
  // NaN compares false with every number, so a queued NaN would break the heap's order.
  const auto broken = Note(std::numeric_limits<float>::quiet_NaN(), "nan");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Simulation: due time is not a number, event not scheduled"));
  EXPECT_EQ(Simulation::Count(), 0u);
  Note(std::numeric_limits<float>::infinity(), "never");

  auto failing = Simulation::ScheduleCall(1.0f);
  failing->Action = [] { throw std::runtime_error("action failed"); };
  Note(1.0f, "after failure");
  engine::Time::Advance(1.0f);
  // The failing event has already left the queue when the exception gets out, so the next tick
  // goes on with the event behind it instead of failing again.
  EXPECT_THROW(Simulation::Tick(), std::runtime_error);
  EXPECT_FALSE(failing->IsTriggered);
  EXPECT_TRUE(ran.empty());
  Simulation::Tick();
  EXPECT_EQ(ran, (std::vector<std::string>{"after failure"}));
  EXPECT_FALSE(broken->IsTriggered);
  // The one event left is the infinite one: infinity can be ordered, so it is accepted but never
  // falls due.
  EXPECT_EQ(Simulation::Count(), 1u);
}

TEST_F(SimulationTest, EventsThatRescheduleThemselvesAndPooledEvents) {
  auto repeating = Simulation::Schedule<Repeating>(1.0f);
  int observed = 0;
  Simulation::Event<Repeating>::OnExecute = [&](Repeating&) { ++observed; };
  for (int second = 1; second <= 5; ++second) TickAt(second);
  // The hook is static and holds a reference to a local, so it is cleared before that local goes
  // out of scope.
  Simulation::Event<Repeating>::OnExecute = nullptr;
  EXPECT_EQ(repeating->runs, 3);
  EXPECT_EQ(observed, 3);
  // Only the last run, which did not queue it again, cleans it up.
  EXPECT_EQ(repeating->cleanups, 1);

  // A cached event goes back to its pool and is handed out again.
  auto pooled = Simulation::Schedule<Repeating>(0.0f);
  pooled->times = 1;
  pooled->ShouldCache = true;
  Repeating* address = pooled.get();
  // Gives up the test's own reference before the event runs; the raw address is kept for
  // comparison and is not dereferenced.
  pooled.reset();
  TickAt(6.0);
  EXPECT_EQ(Simulation::New<Repeating>().get(), address);
}

TEST_F(SimulationTest, ModelsAreMadeOnFirstUse) {
  struct Model {
    int value = 4;
  };
  Simulation::GetModel<Model>().value = 9;
  EXPECT_EQ(Simulation::GetModel<Model>().value, 9);
  Simulation::DestroyModel<Model>();
  // The value 4 shows that a new model was made, as the old one held 9.
  EXPECT_EQ(Simulation::GetModel<Model>().value, 4);
  Simulation::SetModel(std::make_unique<Model>(Model{12}));
  EXPECT_EQ(Simulation::GetModel<Model>().value, 12);
}
