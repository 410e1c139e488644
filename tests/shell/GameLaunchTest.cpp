/*
 * Checks the launcher's own settings and lookups without running the whole start-up: default field
 * values, the frame rate set on the first step, and the template and camera bound getters. The
 * getters share one pattern: an index outside its list is logged as an error, and the caller gets
 * a fallback template name or an empty camera bound.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DisplaySettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/routine/CoDelegator.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"

namespace {

using Tidewell::GameLaunch;

class GameLaunchTest : public ShellTest {
 protected:
  GameLaunch& Launcher() { return engine::SceneObject::Create("Launch").AddComponent<GameLaunch>(); }
};

TEST_F(GameLaunchTest, DesignerDefaults) {
  const GameLaunch& launch = Launcher();
  EXPECT_EQ(launch.mUnlockSecondLV, 10);
  EXPECT_FLOAT_EQ(launch.mQuerySecs, 3.0f);
  EXPECT_FLOAT_EQ(launch.mQuerySecsByLV, 0.4f);
  EXPECT_EQ(launch.mCustomers, (std::vector<std::string>{"Customer"}));
  EXPECT_EQ(launch.mCashiers, (std::vector<std::string>{"Cashier"}));
  EXPECT_TRUE(launch.mIsUpdateDataMgr && launch.mIsUpdateOtherMgr && launch.mIsUpdateCameraMgr &&
              launch.mIsUpdateGameLogic && launch.mIsUpdateFactoryDataMgr && launch.mIsUpdateFactoryViewMgr);
}

TEST_F(GameLaunchTest, TheFirstFrameSetsTheTargetFrameRate) {
  Launcher();
  engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>();
  engine::SceneObject::Create("CoDelegator").AddComponent<Pebblekit::CoDelegator>();
  // Creating the launcher alone leaves the frame rate unset; it takes the first step to bring it
  // to 120.
  EXPECT_EQ(engine::DisplaySettings::targetFrameRate(), engine::DisplaySettings::kNoTargetFrameRate);
  player.Step(0.1f);
  EXPECT_EQ(engine::DisplaySettings::targetFrameRate(), 120);
}

TEST_F(GameLaunchTest, AttendantTemplatesAreClampedToTheList) {
  GameLaunch& launch = Launcher();
  launch.mCashiers = {"Cashier", "Helper"};
  // True selects entry 0 and false selects entry 1.
  EXPECT_EQ(launch.CashierTemplate(true), "Cashier");
  EXPECT_EQ(launch.CashierTemplate(false), "Helper");

  engine::LogCapture log;
  launch.mCashiers = {"Cashier"};
  // Entry 1 is past the end of a one-entry list, so the index is clamped to 0 and the error names
  // the index first asked for.
  EXPECT_EQ(launch.CashierTemplate(false), "Cashier");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameLaunch mCashiers has no entry 1 (1 entries)"));
  // With no entry left to clamp to, the getter returns the built-in name "Cashier".
  launch.mCashiers.clear();
  EXPECT_EQ(launch.CashierTemplate(true), "Cashier");
}

TEST_F(GameLaunchTest, VisitorTemplatesAreDrawnFromTheWholeListOrTheDefault) {
  GameLaunch& launch = Launcher();
  launch.mCustomers = {"A", "B", "C"};
  std::set<std::string> seen;
  // With even draws, the chance that 200 of them miss one of three names is about 2 in 10^35, so
  // the random test is stable in practice.
  for (int i = 0; i < 200; ++i) seen.insert(launch.RandomCustomer());
  EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"}));

  engine::LogCapture log;
  launch.mCustomers.clear();
  EXPECT_EQ(launch.RandomCustomer(), "Customer");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameLaunch mCustomers is empty"));
}

TEST_F(GameLaunchTest, CameraBoundsAreReadByParkIndexWithinTheArrays) {
  GameLaunch& launch = Launcher();
  launch.CameraHighest = {{1, 2, 3}, {4, 5, 6}};
  launch.CameraLowest = {{-1, -2, -3}};
  // Park numbers start at 1, so park 2 reads element 1.
  EXPECT_EQ(launch.CameraHighestOf(2), (engine::Vec3{4, 5, 6}));
  EXPECT_EQ(launch.CameraLowestOf(1), (engine::Vec3{-1, -2, -3}));

  engine::LogCapture log;
  // Each array is checked against its own length: park 2 fits the two highest bounds but not the
  // single lowest one. Park 0 and park 3 fall just outside either end of the highest bounds.
  EXPECT_FALSE(launch.CameraLowestOf(2));
  EXPECT_FALSE(launch.CameraHighestOf(0));
  EXPECT_FALSE(launch.CameraHighestOf(3));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameLaunch CameraLowest has no entry for park 2 (1 entries)"));
}

}  // namespace
