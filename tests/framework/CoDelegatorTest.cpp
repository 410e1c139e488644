/*
 * Checks how CoDelegator defers calls to the next tick or the end of the frame, and how it hosts
 * routines. The deferred actions, the routines and the two player phase handlers all write to one
 * journal, so a test compares the exact order of a frame. Frame clears that journal, steps the
 * player once and returns what was written. The static calls find the component that SetUp
 * creates, which is why the host must exist before anything is queued.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/routine/CoDelegator.h"
#include "framework/singleton/SingletonRegistry.h"

using Pebblekit::CoDelegator;

namespace {

using scenetest::Journal;

// Leaves one entry per resumption, so the journal shows how far the routine got and in which
// frame.
engine::Routine TwoFrames(Journal& journal) {
  journal.push_back("routine 0");
  co_await engine::NextFrame{};
  journal.push_back("routine 1");
  co_await engine::NextFrame{};
  journal.push_back("routine 2");
}

engine::Routine Instant(Journal& journal) {
  journal.push_back("instant");
  co_return;
}

class CoDelegatorTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    host = &engine::SceneObject::Create("CoDelegator").AddComponent<CoDelegator>();
    player.AddPhaseHandler(engine::FramePhase::Tick, [this] { journal.push_back("update"); });
    player.AddPhaseHandler(engine::FramePhase::Render, [this] { journal.push_back("render"); });
  }

  Journal Frame() {
    journal.clear();
    player.Step(0.1f);
    return journal;
  }
  CoDelegator::Action Mark(std::string text) {
    return [this, text] { journal.push_back(text); };
  }

  CoDelegator* host = nullptr;
};

}  // namespace

TEST_F(CoDelegatorTest, NextTickCallsRunInOnePassOnTheNextFrame) {
  ASSERT_EQ(CoDelegator::Instance(), host);
  CoDelegator::NextTickCall(Mark("a"));
  CoDelegator::NextTickCall([this] {
    journal.push_back("b");
    CoDelegator::NextTickCall(Mark("queued by b"));
  });
  CoDelegator::NextTickCall(Mark("a"));
  // Three queued calls share one runner routine on the host.
  EXPECT_EQ(engine::RoutineRunner::RunningCount(host), 1u);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Frame(), (Journal{"update", "a", "b", "a", "render"}));
  // A call queued from inside a pass waits for the following frame, so an action that queues
  // itself again cannot keep one pass going forever.
  EXPECT_EQ(Frame(), (Journal{"update", "queued by b", "render"}));
  EXPECT_EQ(Frame(), (Journal{"update", "render"}));
  EXPECT_EQ(engine::RoutineRunner::RunningCount(host), 0u);
}

TEST_F(CoDelegatorTest, WaitForEndCallsRunAfterTheFrameIsDrawn) {
  player.AddPhaseHandler(engine::FramePhase::Tick, [this] {
    // This handler runs after the one from SetUp, so a size of 1 means that just "update" has been
    // written in this frame.
    if (journal.size() == 1) CoDelegator::WaitForEndCall(Mark("end"));
  });
  CoDelegator::WaitForEndCall([this] {
    journal.push_back("early end");
    CoDelegator::WaitForEndCall(Mark("end of the next frame"));
  });
  // "early end" was queued before the frame began and "end" during its tick, so they come out in
  // queue order.
  EXPECT_EQ(Frame(), (Journal{"update", "render", "early end", "end"}));
  // The nested call was queued in the last end pass, ahead of this frame's tick, and so precedes
  // the new "end".
  EXPECT_EQ(Frame(), (Journal{"update", "render", "end of the next frame", "end"}));
}

TEST_F(CoDelegatorTest, AFailingActionIsLoggedAndTheQueueKeepsWorking) {
  engine::LogCapture log;
  CoDelegator::NextTickCall([] { throw std::runtime_error("deferred boom"); });
  CoDelegator::NextTickCall(Mark("after the failure"));
  // The exception stays inside the pass: the action queued behind the failing one still runs in
  // the same frame.
  EXPECT_EQ(Frame(), (Journal{"update", "after the failure", "render"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CoDelegator deferred action failed: deferred boom"));
  CoDelegator::NextTickCall(Mark("later"));
  EXPECT_EQ(Frame(), (Journal{"update", "later", "render"}));

  // A runner stopped with its host does not block the queue once the host is back.
  CoDelegator::NextTickCall(Mark("held"));
  host->sceneObject().SetActive(false);
  EXPECT_EQ(Frame(), (Journal{"update", "render"}));
  host->sceneObject().SetActive(true);
  CoDelegator::NextTickCall(Mark("next"));
  // "held" kept its place in the queue while the host was inactive, so it runs ahead of "next".
  EXPECT_EQ(Frame(), (Journal{"update", "held", "next", "render"}));
}

TEST_F(CoDelegatorTest, RoutinesOnTheHost) {
  const engine::RoutineHandle running = CoDelegator::Coroutine(TwoFrames(journal));
  EXPECT_EQ(journal, (Journal{"routine 0"}));
  EXPECT_TRUE(running.IsRunning());
  // A routine that finishes during its start gives back a handle that tests as false.
  EXPECT_FALSE(CoDelegator::Coroutine(Instant(journal)));
  EXPECT_EQ(Frame(), (Journal{"update", "routine 1", "render"}));
  CoDelegator::StopCoroutineEx(running);
  EXPECT_EQ(Frame(), (Journal{"update", "render"}));

  // Without a host the routine still runs, after an error line.
  engine::LogCapture log;
  host->sceneObject().Destroy();
  EXPECT_FALSE(CoDelegator::IsEnabled());
  journal.clear();
  const engine::RoutineHandle hostless = CoDelegator::Coroutine(TwoFrames(journal));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CoDelegator has no instance"));
  EXPECT_TRUE(hostless.IsRunning());
  EXPECT_EQ(Frame(), (Journal{"update", "routine 1", "render"}));
}
