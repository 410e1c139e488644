/*
 * Runs coroutines on a host component and compares the journal they write with the one expected
 * for each frame. The routines here write a line before and after their waits, while handlers for
 * the Tick, LateTick and Render phases write "update", "late" and "render", so the position of a
 * line shows where in the frame a routine resumed. StartRoutine runs the first step at once, and
 * later steps come from player.Step. Handles then show whether a routine is still running after it
 * ends, is stopped or throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "SceneFixture.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Ref.h"

using engine::EndOfFrame;
using engine::FramePhase;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::WaitSeconds;
using engine::WaitRealSeconds;
using scenetest::Journal;
using scenetest::Probe;
using scenetest::SceneTest;

namespace {

// The journal is held by reference and must outlive the routine; the tag is taken by value so that
// the coroutine keeps its own copy across waits. With frames 0 the body ends without suspending;
// with 2 it writes steps 0, 1 and 2 over the start and two frames.
Routine Steps(Journal& journal, std::string tag, int frames) {
  journal.push_back(tag + " step 0");
  for (int i = 1; i <= frames; ++i) {
    co_await NextFrame{};
    journal.push_back(tag + " step " + std::to_string(i));
  }
}

Routine Outer(Journal& journal, int innerFrames) {
  journal.push_back("outer before");
  co_await Steps(journal, "inner", innerFrames);
  journal.push_back("outer after");
}

// The handle is read in the first step, so it must already be assigned when this routine starts.
Routine AwaitHandle(Journal& journal, const RoutineHandle& other) {
  co_await other;
  journal.push_back("awaited handle ended");
}

// self is a reference because the caller has no handle until StartRoutine returns. The wait in
// front lets that assignment happen before Stop reads it. Stop does not cut the running step
// short: the routine goes on to its next wait and is not resumed from there.
Routine StopsItself(Journal& journal, const RoutineHandle& self) {
  co_await NextFrame{};
  journal.push_back("before stop");
  engine::RoutineRunner::Stop(self);
  journal.push_back("after stop, same step");
  co_await NextFrame{};
  journal.push_back("never");
}

Routine Timed(Journal& journal, float seconds, bool realTime) {
  if (realTime) {
    co_await WaitRealSeconds{seconds};
  } else {
    co_await WaitSeconds{seconds};
  }
  journal.push_back(realTime ? "real done" : "scaled done");
}

Routine AtEndOfFrame(Journal& journal) {
  co_await EndOfFrame{};
  journal.push_back("end 1");
  co_await EndOfFrame{};
  journal.push_back("end 2");
}

// The first step ends normally, so the exception comes out while the runner resumes the routine in
// a frame and not inside StartRoutine.
Routine Throws(Journal& journal) {
  journal.push_back("thrower");
  co_await NextFrame{};
  throw std::runtime_error("bad step");
}

class RoutineTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The host writes its hooks to log, a separate journal, so that its own Tick and LateTick
    // lines do not mix with the routine lines the tests compare.
    host = &SceneObject::Create("Host").AddComponent<Probe>(log);
    player.AddPhaseHandler(FramePhase::Tick, [this] { journal.push_back("update"); });
    player.AddPhaseHandler(FramePhase::LateTick, [this] { journal.push_back("late"); });
    player.AddPhaseHandler(FramePhase::Render, [this] { journal.push_back("render"); });
  }
  Journal log;
  Probe* host = nullptr;
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartAndLaterStepsAfterUpdate) {
  const RoutineHandle handle = host->StartRoutine(Steps(journal, "r", 2));
  EXPECT_EQ(journal, (Journal{"r step 0"}));
  EXPECT_TRUE(handle.IsRunning());
  // Routines waiting for the next frame resume between the Tick handlers and the LateTick
  // handlers.
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"update", "r step 1", "late", "render"}));
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"update", "r step 2", "late", "render"}));
  EXPECT_FALSE(handle.IsRunning());

  // A routine that ends in its first step gives no handle.
  EXPECT_FALSE(host->StartRoutine(Steps(journal, "quick", 0)));
  EXPECT_EQ(engine::RoutineRunner::RunningCount(host), 0u);
}

TEST_F(RoutineTest, AwaitingAnotherRoutine) {
  // The inner routine starts at once; the outer goes on as soon as the inner has ended, in the same step.
  const RoutineHandle outer = host->StartRoutine(Outer(journal, 1));
  EXPECT_EQ(journal, (Journal{"outer before", "inner step 0"}));
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"update", "inner step 1", "outer after", "late", "render"}));
  EXPECT_FALSE(outer);

  // An inner routine that ends in its first step lets the outer go straight on.
  EXPECT_FALSE(During([&] { EXPECT_FALSE(host->StartRoutine(Outer(journal, 0))); }).empty());
  EXPECT_EQ(journal, (Journal{"outer before", "inner step 0", "outer after"}));

  // Stopping the outer stops the inner it awaits.
  journal.clear();
  const RoutineHandle stopped = host->StartRoutine(Outer(journal, 3));
  host->StopRoutine(stopped);
  // With the outer stopped before the frame, neither "inner step 1" nor "outer after" may appear.
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"update", "late", "render"}));

  // A routine awaiting a handle resumes when that routine is stopped from outside.
  journal.clear();
  const RoutineHandle target = host->StartRoutine(Steps(journal, "target", 5));
  host->StartRoutine(AwaitHandle(journal, target));
  player.Step(0.1f);
  host->StopRoutine(target);
  // The waiting routine resumes at the routine point of the next frame, not inside StopRoutine.
  // Had it resumed there, During would have cleared its line before this frame.
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"update", "awaited handle ended", "late", "render"}));
}

TEST_F(RoutineTest, StoppingFromInsideAndOutside) {
  RoutineHandle self;
  self = host->StartRoutine(StopsItself(journal, self));
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"update", "before stop", "after stop, same step", "late", "render"}));
  EXPECT_FALSE(self.IsRunning());
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"update", "late", "render"}));

  // Stopped from another routine's step, from a phase handler, twice, and through an empty handle.
  const RoutineHandle victim = host->StartRoutine(Steps(journal, "victim", 3));
  // This handler runs in both frames below. The first time it stops the victim after its step 1;
  // the second time the handle is already dead, so stopping must be harmless for ended and empty
  // handles.
  player.AddPhaseHandler(FramePhase::LateTick, [&] {
    host->StopRoutine(victim);
    host->StopRoutine(victim);
    host->StopRoutine(RoutineHandle());
  });
  journal.clear();
  player.Step(0.1f);
  player.Step(0.1f);
  EXPECT_EQ(journal, (Journal{"update", "victim step 1", "late", "render", "update", "late", "render"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheHostStopsItsRoutines) {
  engine::LogCapture capture;
  const RoutineHandle first = host->StartRoutine(Steps(journal, "a", 5));
  host->sceneObject().SetActive(false);
  EXPECT_FALSE(first.IsRunning());
  // An inactive host refuses the routine: the caller gets an empty handle and the log an error.
  // Activating the host again does not bring back the routine stopped above.
  EXPECT_FALSE(host->StartRoutine(Steps(journal, "refused", 0)));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Routine not started: scene object 'Host' is inactive"));
  host->sceneObject().SetActive(true);
  // Disabling the component alone keeps its routines.
  const RoutineHandle second = host->StartRoutine(Steps(journal, "b", 5));
  host->SetEnabled(false);
  EXPECT_TRUE(second.IsRunning());
  journal.clear();
  player.Step(0.1f);
  EXPECT_EQ(journal, (Journal{"update", "b step 1", "late", "render"}));
  // Destroying the object stops the routine at once, with no frame in between, although its
  // component is disabled by now.
  host->sceneObject().Destroy();
  EXPECT_FALSE(second.IsRunning());
  journal.clear();
  player.Step(0.1f);
  EXPECT_EQ(journal, (Journal{"update", "late", "render"}));
}

TEST_F(RoutineTest, TimedWaitsOnScaledAndRealTime) {
  host->StartRoutine(Timed(journal, 0.25f, false));
  host->StartRoutine(Timed(journal, 0.25f, true));
  journal.clear();
  // With the clock rate at 0 scaled time stands still while real time goes on. Two frames give 0.2
  // real seconds, short of 0.25; the third gives 0.3 and ends the real wait.
  engine::Time::SetClockRate(0.0f);
  for (int i = 0; i < 2; ++i) player.Step(0.1f);
  EXPECT_EQ(journal, (Journal{"update", "late", "render", "update", "late", "render"}));
  journal.clear();
  player.Step(0.1f);
  EXPECT_EQ(journal, (Journal{"update", "real done", "late", "render"}));
  engine::Time::SetClockRate(1.0f);
  journal.clear();
  // The frozen frames added nothing to the scaled wait, so it starts from zero here: 0.2 is too
  // little, and the 0.05 of the following frame brings it to 0.25.
  player.Step(0.2f);
  EXPECT_EQ(journal, (Journal{"update", "late", "render"}));
  journal.clear();
  player.Step(0.05f);
  EXPECT_EQ(journal, (Journal{"update", "scaled done", "late", "render"}));

  // A zero wait still waits for the next frame.
  journal.clear();
  host->StartRoutine(Timed(journal, 0.0f, false));
  EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeAfterRender) {
  host->StartRoutine(AtEndOfFrame(journal));
  player.AddPhaseHandler(FramePhase::EndOfFrame, [&] { journal.push_back("end handler"); });
  // End-of-frame waits resume after Render but ahead of the EndOfFrame handlers. A wait made again
  // during that resumption holds until the next frame; otherwise "end 2" would already stand here.
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"update", "late", "render", "end 1", "end handler"}));
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"update", "late", "render", "end 2", "end handler"}));
}

TEST_F(RoutineTest, ARoutineThatThrowsIsLoggedAndEndsAlone) {
  engine::LogCapture capture;
  const RoutineHandle bad = host->StartRoutine(Throws(journal));
  const RoutineHandle good = host->StartRoutine(Steps(journal, "good", 2));
  player.Step(0.1f);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Routine failed: bad step"));
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
  player.Step(0.1f);
  EXPECT_FALSE(good.IsRunning());
  // The last line is still "render", so the failure in the frame before did not keep later phases
  // from running.
  EXPECT_EQ(journal.back(), "render");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "good step 2"), journal.end());
}

TEST_F(RoutineTest, RoutinesWithoutAHostRunUntilStopped) {
  const RoutineHandle free = engine::RoutineRunner::Begin(Steps(journal, "free", 10));
  player.Step(0.1f);
  EXPECT_TRUE(free.IsRunning());
  // StopAll goes by host, and this routine was begun without one, so it must survive the call and
  // needs its own handle to be stopped.
  engine::RoutineRunner::StopAll(host);
  EXPECT_TRUE(free.IsRunning());
  engine::RoutineRunner::Stop(free);
  EXPECT_FALSE(free.IsRunning());
}
