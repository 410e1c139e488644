/*
 * Supplies the fixture and the journalling component that the scene and routine tests build on.
 * Probe turns engine hooks into lines such as "A.Tick" and can then run a callback, which lets a
 * test act from inside a hook. SceneTest resets the engine's static state around every test and
 * hands out the player that drives frames. Probes keep a reference to their journal, so it has to
 * outlive them.
 */
#pragma once
// A clean scene, clock and routine runner per test, and a component that writes its hooks to a journal.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace scenetest {

using Journal = std::vector<std::string>;

class Probe : public engine::Component {
 public:
  explicit Probe(Journal& journal, std::string tag = "") : journal_(journal), tag_(std::move(tag)) {}

  std::function<void()> onAwake;
  std::function<void()> onStart;
  std::function<void()> onTick;
  std::function<void()> onDisable;
  std::function<void()> onDestroy;

 protected:
  void OnWake() override { Note("OnWake", onAwake); }
  void OnActivated() override { Note("OnActivated"); }
  void OnFirstFrame() override { Note("FirstFrame", onStart); }
  void Tick() override { Note("Tick", onTick); }
  void LateTick() override { Note("LateTick"); }
  void OnDeactivated() override { Note("OnDeactivated", onDisable); }
  void OnFreed() override { Note("OnFreed", onDestroy); }
  void OnFocusChanged(bool focused) override { Note(focused ? "Focus:1" : "Focus:0"); }
  void OnPauseChanged(bool paused) override { Note(paused ? "Pause:1" : "Pause:0"); }
  void OnQuit() override { Note("Quit"); }

 private:
  void Note(const std::string& hook, const std::function<void()>& then = {}) {
    // The line is written before the callback runs, so a hook whose callback throws or destroys
    // objects still leaves its entry. Without a tag the object's current name is used.
    journal_.push_back((tag_.empty() ? name() : tag_) + "." + hook);
    if (then) then();
  }

  Journal& journal_;
  std::string tag_;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  void TearDown() override { engine::StaticResets::ResetAll(); }

  // Journal entries written while `step` runs.
  Journal During(const std::function<void()>& step) {
    journal.clear();
    step();
    return journal;
  }

  engine::Player player;
  Journal journal;
};

}  // namespace scenetest
