/*
 * Boots the startup scene and checks that it brings up the no-ads manager and the ad trigger, and
 * that losing focus clears old day counts before the game is saved. Stored values that a test
 * wants the game to find are written before Boot, and listeners are added after it.
 */
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/resources/Resources.h"
#include "framework/events/EventManager.h"
#include "monetisation/AdTriggerMgr.h"
#include "monetisation/NoAdMgr.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"
#include "shell/StartupScene.h"
#include "shell/events/AppEvents.h"

namespace {

class NoAdStartupTest : public ShellTest {
 protected:
  NoAdStartupTest() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }

  void Boot() {
    ASSERT_TRUE(Tidewell::LoadStartupScene());
    // Start-up takes several frames. The wait ends after 30 steps of 0.05 s, so a start that never
    // finishes fails the check below and does not hang the test.
    for (int frame = 0; frame < 30 && !Tidewell::GameLaunch::Instance()->inited; ++frame) player.Step(0.05f);
    ASSERT_TRUE(Tidewell::GameLaunch::Instance()->inited);
  }

  engine::FakeWallClock clock{{2025, 3, 9, 10, 0, 0, 0}};
};

TEST_F(NoAdStartupTest, StartUpCreatesTheNoAdsManagerAndTheSwitchedOnTriggerWhoseClockStandsStill) {
  Boot();
  EXPECT_TRUE(NoAdMgr::IsEnabled);
  ASSERT_TRUE(AdTriggerMgr::IsEnabled);
  AdTriggerMgr* trigger = AdTriggerMgr::Instance();
  ASSERT_NE(trigger, nullptr);
  for (int frame = 0; frame < 20; ++frame) player.Step(0.5f);
  EXPECT_EQ(trigger->mCurShowAdTime, 0.0f);
}

TEST_F(NoAdStartupTest, FocusLossDeletesStaleDayCountsBeforeTheSave) {
  Store().SetString("NoAdLimit_Keys", "NoAdLimit_CommonAD_Spin_2025_03_08,,NoAdLimit_CommonAD_Spin_2025_03_09");
  Store().SetInt("NoAdLimit_CommonAD_Spin_2025_03_08", 10);
  Store().SetInt("NoAdLimit_CommonAD_Spin_2025_03_09", 3);
  Boot();
  struct SaveWatch : engine::Trackable {
    bool staleGoneAtSave = false;
    void On(const LGEventGameSave&) {
      // Looks at the store while the save event is being handled, because a check after SetFocus
      // returns could not tell which of the two came first.
      staleGoneAtSave = !engine::PrefStore::Current().HasKey("NoAdLimit_CommonAD_Spin_2025_03_08");
    }
  } watch;
  Pebblekit::EventManager::AddListener(&watch, &SaveWatch::On);
  // Gaining focus must leave the old key alone; the clean-up belongs to the loss of focus.
  player.SetFocus(true);
  EXPECT_TRUE(Store().HasKey("NoAdLimit_CommonAD_Spin_2025_03_08"));
  player.SetFocus(false);
  EXPECT_TRUE(watch.staleGoneAtSave);
  EXPECT_EQ(Store().GetInt("NoAdLimit_CommonAD_Spin_2025_03_09"), 3);
  EXPECT_EQ(Store().GetString("NoAdLimit_Keys"), "NoAdLimit_CommonAD_Spin_2025_03_09");
}

}  // namespace
