/*
 * Boots the real startup scene and checks that the fly, spin and rate features are wired into the
 * running game. Boot steps frames until the launch object reports inited, and both tests need that
 * before they touch a manager. From there one test lets time pass until a flyer appears, and the
 * other levels up a production block until the rate prompt opens.
 */
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/resources/Resources.h"
#include "monetisation/fly/FlyMgr.h"
#include "monetisation/fly/FlyWrapperWindow.h"
#include "monetisation/rate/RateMgr.h"
#include "monetisation/rate/RateWindow.h"
#include "monetisation/spin/RefSpin.h"
#include "monetisation/spin/SpinMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryDataMgr.h"
#include "park/ui/MainScreenLinks.h"
#include "park/ui/MainWindow.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"
#include "shell/StartupScene.h"

namespace {

class FlySpinRateStartupTest : public ShellTest {
 protected:
  // The asset root must be set before Boot, since the startup scene is loaded from there.
  FlySpinRateStartupTest() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }

  void Boot() {
    ASSERT_TRUE(Tidewell::LoadStartupScene());
    // Allows at most 1.5 seconds, so a launch that never finishes fails the check below instead of
    // hanging.
    for (int frame = 0; frame < 30 && !Tidewell::GameLaunch::Instance()->inited; ++frame) player.Step(0.05f);
    ASSERT_TRUE(Tidewell::GameLaunch::Instance()->inited);
  }

  engine::FakeWallClock clock{{2025, 3, 9, 10, 0, 0, 0}};
};

TEST_F(FlySpinRateStartupTest, StartUpBuildsTheThreeFeaturesAndAFlyerComesOutAfterAMinute) {
  Boot();
  ASSERT_TRUE(RateMgr::IsEnabled && SpinMgr::IsEnabled && FlyMgr::IsEnabled);
  EXPECT_EQ(SpinMgr::Instance()->infoList().size(), RefSpin::cacheMap.Size());
  EXPECT_GT(RefSpin::cacheMap.Size(), 0u);
  EXPECT_EQ(Tidewell::MainScreenLinks::Get().mSpinNum(), 1);
  ASSERT_NE(FlyWrapperWindow::Instance(), nullptr);
  EXPECT_TRUE(FlyWrapperWindow::Instance()->hasOpen);

  // 1240 frames of 0.05 are 62 seconds: the minute plus a little slack. The loop ends early once
  // the flyer is out.
  for (int frame = 0; frame < 1240 && !FlyMgr::Instance()->IsShowFly; ++frame) player.Step(0.05f);
  EXPECT_TRUE(FlyMgr::Instance()->IsShowFly);
}

TEST_F(FlySpinRateStartupTest, TheFirstSecondSeatInParkOneOpensTheRatePrompt) {
  Boot();
  Tidewell::FactoryInfo& park = *Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo();
  // Far more than the upgrades cost, so lack of coins cannot stop the loop that raises the level.
  Tidewell::CoinMgr::Instance()->AddCoin(1e30);
  auto& block = *park.mProducerBlocks().begin()->second;
  // The first block may already be open at this point, and unlocking is needed only if it is not.
  if (!block.mIsUnlocked()) block.OnUnlock();
  while (block.mLevel() < Tidewell::GameLaunch::UnlockSecondLV()) block.OnUpMainLV();
  ASSERT_NE(RateWindow::Instance(), nullptr);
  EXPECT_TRUE(RateWindow::Instance()->hasOpen);
  EXPECT_TRUE(RateMgr::Instance()->mIsShowRateWindow());
}

}  // namespace
