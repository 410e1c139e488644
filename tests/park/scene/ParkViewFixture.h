/*
 * Loads the startup scene and steps it in fixed frames until launch has finished. View and Park
 * look their object up on each call, so they follow a change of park.
 */
#pragma once
// Fixture for park-view tests: the shipped game booted headless, with the shown park view at hand.

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "park/model/FactoryDataMgr.h"
#include "park/scene/Factory.h"
#include "park/scene/GameViewMgr.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"
#include "shell/StartupScene.h"

class ParkViewTest : public ShellTest {
 protected:
  static constexpr float kFrame = 0.05f;

  ParkViewTest() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }

  void Boot() {
    ASSERT_TRUE(Tidewell::LoadStartupScene());
    // At most 30 frames of 0.05 s, so 1.5 s of game time; the assertion after the loop reports a
    // launch that is still unfinished by then.
    for (int frame = 0; frame < 30 && !Tidewell::GameLaunch::Instance()->inited; ++frame) player.Step(kFrame);
    ASSERT_TRUE(Tidewell::GameLaunch::Instance()->inited);
    ASSERT_NE(View(), nullptr);
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) player.Step(kFrame);
  }

  static Tidewell::Factory* View() { return Tidewell::GameViewMgr::Instance()->mCurFacView(); }
  static Tidewell::FactoryInfo& Park() { return *Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo(); }
};
