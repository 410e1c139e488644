/*
 * Boots the game through its start-up scene with the optional features switched on, then plays it
 * by stepping frames. The test buys one research of each kind, with coins and with diamonds, then
 * waits for guide tips, opens each and taps its button to see which window follows. Last it looks
 * for the coin history in the preferences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Resources.h"
#include "engine/ui/PointerRouter.h"
#include "features/report/ReportMgr.h"
#include "features/research/UpgradeMgr.h"
#include "features/research/UpgradeV2Window.h"
#include "features/tips/TipGuideWindow.h"
#include "features/tips/TipMgr.h"
#include "framework/debug/DebugMgr.h"
#include "park/economy/BufferMgr.h"
#include "park/model/CoinMgr.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"
#include "shell/StartupScene.h"
#include "ui/window/WindowMgr.h"

namespace {

// The shipped game with research, tips and the recorder switched on before start-up, in a debug build.
class FeatureStartupTest : public ShellTest {
 protected:
  // Runs before SetUp and the test body, so whatever they load is looked up in the project's asset
  // folder.
  FeatureStartupTest() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }

  void Boot() {
    UpgradeMgr::SwitchOn();
    TipMgr::SwitchOn();
    ReportMgr::SwitchOn();
    Pebblekit::DebugMgr::SetDebug(true);
    ASSERT_TRUE(Tidewell::LoadStartupScene());
    // Start-up is spread over frames; at most 30 steps of 0.05 s, or 1.5 s of game time, are
    // allowed before the check below fails.
    for (int frame = 0; frame < 30 && !Tidewell::GameLaunch::Instance()->inited; ++frame) player.Step(0.05f);
    ASSERT_TRUE(Tidewell::GameLaunch::Instance()->inited);
  }

  engine::FakeWallClock clock{{2025, 3, 9, 10, 0, 0, 0}};
};

TEST_F(FeatureStartupTest, ResearchIsBoughtWithParkCoinsAndGuideTipsOpenTheResearchAndShopWindows) {
  Boot();
  ASSERT_TRUE(UpgradeMgr::IsEnabled && TipMgr::IsEnabled && ReportMgr::IsEnabled);
  UpgradeMgr& research = *UpgradeMgr::Instance();
  Tidewell::CoinMgr& coins = *Tidewell::CoinMgr::Instance();
  UpgradeInfo& gold = *research.GetTypeList(UpgradeType::Common, 1).front();
  EXPECT_NEAR(gold.UpCost(), 645.0, 0.01) << "park 1 prices at the shipped step";
  const double start = coins.mCoin();
  // Adds exactly the price, so after the purchase the balance must be back at its starting value,
  // apart from rounding.
  coins.AddCoin(gold.UpCost());
  ASSERT_TRUE(gold.CanUpgrade().mSuccess);
  gold.Upgrade();
  EXPECT_EQ(gold.mLevel.Val(), 1);
  EXPECT_NEAR(coins.mCoin(), start, 1e-6);
  UpgradeInfo& boost = *research.GetTypeList(UpgradeType::Epic, 1).front();
  coins.AddDiamond(boost.UpCost());
  boost.Upgrade();
  // The Epic research shows its effect outside its own record: one level raises the boost time
  // from 60 to 90.
  EXPECT_FLOAT_EQ(Tidewell::BufferMgr::Instance()->mRealMaxBoostTime, 60.0f + 30.0f);

  // A guide tip every 120 s; of the shipped guides, those of research, the shop and the spin wheel are on.
  std::vector<std::string> opened;
  // One round for each window expected at the end.
  for (int round = 0; round < 3; ++round) {
    // 2500 steps of 0.05 s make 125 s, just over the 120 s between guide tips; the loop leaves
    // early once one is listed.
    for (int frame = 0; frame < 2500; ++frame) {
      bool guide = false;
      for (const auto& info : TipMgr::Instance()->mShowInfos) guide = guide || info->tipType == TipType::Guide;
      if (guide) break;
      player.Step(0.05f);
    }
    TipInfo* tip = nullptr;
    for (const auto& info : TipMgr::Instance()->mShowInfos) {
      if (info->tipType == TipType::Guide) tip = info.get();
    }
    ASSERT_NE(tip, nullptr);
    TipGuideWindow::OpenWindow(*tip);
    // Half a second of frames lets the window open before its button is tapped; the same wait
    // follows the tap and the closing.
    for (int frame = 0; frame < 10; ++frame) player.Step(0.05f);
    ASSERT_TRUE(engine::PointerRouter::TapObject(TipGuideWindow::Instance()->mArtWin->btnOK->sceneObject()));
    for (int frame = 0; frame < 10; ++frame) player.Step(0.05f);
    // The last name in the list is the window opened most recently, here the one the tap led to.
    const std::string name = WindowMgr::Instance().mOpenWinNames.back();
    opened.push_back(name);
    WindowMgr::Instance().CloseWindow(name);
    for (int frame = 0; frame < 10; ++frame) player.Step(0.05f);
  }
  // Sorting makes the order in which the guides came irrelevant, but a window that came twice
  // would still fail the comparison.
  std::sort(opened.begin(), opened.end());
  EXPECT_EQ(opened, (std::vector<std::string>{"ShopV2Window", "SpinWindow", "UpgradeV2Window"}))
      << "each kind waits its time before it comes again";
  EXPECT_FALSE(engine::PrefStore::Current().GetString("ReportMgr_HistoryCoins").empty());
}

}  // namespace
