/*
 * Checks the order of the steps within one frame, and what happens when a handler changes the list
 * it belongs to. Handlers, a probe component, a routine and a queued callback write into the
 * fixture's journal while the player steps, and the journal is then compared with the expected
 * sequence.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SceneFixture.h"
#include "engine/routine/Routine.h"
#include "engine/services/MainThreadQueue.h"

using engine::FramePhase;
using scenetest::Journal;
using scenetest::Probe;
using scenetest::SceneTest;

namespace {

// The journal is held by reference across both waits, so it must outlive the routine.
engine::Routine EveryWait(Journal& journal) {
  co_await engine::NextFrame{};
  journal.push_back("routine frame");
  co_await engine::EndOfFrame{};
  journal.push_back("routine end of frame");
}

}  // namespace

// The documented order of one frame, with the scene's and the routines' own steps ahead of each phase's
// handlers, and destroyed objects freed only after the frame.
TEST_F(SceneTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
  engine::MainThreadQueue::Reset();
  // The handler keeps the bare pointer, so the text has to outlive it; string literals do.
  const auto mark = [this](const char* text) { return [this, text] { journal.push_back(text); }; };
  // Handlers are registered out of frame order, so the sequence in the journal cannot come from
  // the order of these calls.
  player.AddPhaseHandler(FramePhase::EndOfFrame, mark("end handler"));
  player.AddPhaseHandler(FramePhase::Render, mark("render"));
  player.AddPhaseHandler(FramePhase::Tweens, mark("tweens"));
  player.AddPhaseHandler(FramePhase::LateTick, mark("late handler"));
  player.AddPhaseHandler(FramePhase::Routines, mark("routines handler"));
  player.AddPhaseHandler(FramePhase::Tick, mark("update handler"));
  player.AddPhaseHandler(FramePhase::FirstFrame, mark("start handler"));
  player.AddPhaseHandler(FramePhase::Input, mark("input"));
  player.AddPhaseHandler(FramePhase::Services, mark("services handler"));

  auto& probe = engine::SceneObject::Create("P").AddComponent<Probe>(journal);
  probe.StartRoutine(EveryWait(journal));
  engine::MainThreadQueue::Post(mark("queued callback"));
  // A value the count will not reach, so the check below fails if the handler never runs.
  std::size_t awaitingFreeAtEnd = 99;
  // Reads the count in the last phase: the object destroyed during Tick must still be waiting
  // there, giving 1, and be gone once Step has returned.
  player.AddPhaseHandler(FramePhase::EndOfFrame, [&] { awaitingFreeAtEnd = engine::Scene::DestroyedAwaitingFree(); });
  probe.onTick = [&] { engine::SceneObject::Create("Doomed").Destroy(); };
  // Drops what the set-up has logged, leaving the lines of the frame alone.
  journal.clear();

  player.Step(0.1f);
  EXPECT_EQ(journal, (Journal{"queued callback", "services handler", "input", "P.FirstFrame", "start handler", "P.Tick",
                              "update handler", "routine frame", "routines handler", "P.LateTick", "late handler",
                              "tweens", "render", "routine end of frame", "end handler"}));
  EXPECT_EQ(awaitingFreeAtEnd, 1u);
  EXPECT_EQ(engine::Scene::DestroyedAwaitingFree(), 0u);
}

// A handler may add and remove handlers of its own list while it runs: an added one first runs on the
// next run, a removed one never again, and the others keep their turn.
TEST_F(SceneTest, HandlersMayChangeTheirOwnListWhileItRuns) {
  using Add = std::function<engine::Player::HandlerId(engine::Player::Handler)>;
  const auto fill = [this](const Add& add) {
    add([this, add, tag = std::string("adder, with a capture too long to sit inside the handler")] {
      // Eight additions make it likely that the list has to grow while this handler runs. The tag
      // is read afterwards on purpose: if growing moved or freed the running handler, its captured
      // string would be gone.
      for (int i = 0; i < 8; ++i) add([this] { journal.push_back("added"); });
      journal.push_back(tag);
    });
    // The id exists only once add has returned, so the handler reads it through shared storage
    // when it runs.
    auto self = std::make_shared<engine::Player::HandlerId>();
    *self = add([this, self] {
      journal.push_back("once");
      player.RemovePhaseHandler(*self);
    });
    add([this] { journal.push_back("last"); });
  };
  const Journal firstRun{"adder, with a capture too long to sit inside the handler", "once", "last"};

  fill([this](engine::Player::Handler h) { return player.AddPhaseHandler(FramePhase::Tick, std::move(h)); });
  journal.clear();
  player.Step(0.1f);
  EXPECT_EQ(journal, firstRun);
  journal.clear();
  player.Step(0.1f);
  Journal secondRun{firstRun[0], "last"};
  // The eight handlers added in the first run take their turn now, behind last, while the eight
  // added during this run have to wait again.
  secondRun.insert(secondRun.end(), 8, "added");
  EXPECT_EQ(journal, secondRun);

  // The quit list is filled in the same way, and it too must hold newly added handlers back from
  // the run in progress.
  fill([this](engine::Player::Handler h) { return player.AddQuitHandler(std::move(h)); });
  journal.clear();
  player.Quit();
  EXPECT_EQ(journal, firstRun);
}
