#pragma once
// A clean scene, clock, display settings, screen and frame costs per test, and a player to step frames.

#include "framework/FrameworkTest.h"
#include "engine/core/StaticResets.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/FrameCosts.h"
#include "engine/scene/Scene.h"

class RenderFixture : public FrameworkTest {
 protected:
  RenderFixture() { ResetStatics(); }
  ~RenderFixture() override { ResetStatics(); }

  // One frame whose drawing the renderer is taken to have measured at `renderMs`.
  void Frame(double renderMs) {
    engine::FrameCosts::Record({renderMs, 0.0});
    player.Step(1.0f / 60.0f);
  }
  void Frames(int count, double renderMs) {
    for (int i = 0; i < count; ++i) Frame(renderMs);
  }

  engine::Player player;

 private:
  static void ResetStatics() {
    engine::StaticResets::ResetAll();
  }
};
