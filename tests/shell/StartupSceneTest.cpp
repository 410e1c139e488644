/*
 * Starts the game's opening scene from the shipped assets and checks what comes out of it. One
 * test instantiates the launch template alone, others call LoadStartupScene and look at the roots,
 * the managers and the quality monitor, and one confirms that a missing template stops the start.
 * The table test reads files only and builds no scene. The managers are reached through static
 * instances, which the base fixture clears between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "framework/util/TextSplit.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"
#include "shell/StartupScene.h"
#include "ui/window/UIRootTwoD.h"
#include "framework/camera/CameraMgr.h"
#include "framework/debug/DebugMgr.h"
#include "framework/render/DynamicFrameMgr.h"
#include "framework/routine/CoDelegator.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/FrameCosts.h"
#include "engine/scene/Scene.h"

namespace {

class StartupSceneTest : public ShellTest {
 protected:
  // Runs after the base constructor and its reset, so the root set here stays in force for the
  // test body.
  StartupSceneTest() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }
};

TEST_F(StartupSceneTest, TheShippedTemplateLoadsCleanWithTheDesignerFields) {
  // Opened before loading, so that it covers both the load and the instantiation; a single line
  // above Info fails the test.
  engine::LogCapture log;
  const auto launch = engine::Template::Load(Tidewell::kStartupTemplate);
  ASSERT_TRUE(launch);
  // Loading only yields the template. The instances checked below exist once it has been
  // instantiated.
  engine::Instantiate(*launch);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;

  const Tidewell::GameLaunch* game = Tidewell::GameLaunch::Instance();
  ASSERT_NE(game, nullptr);
  ASSERT_NE(DataMgr::Instance(), nullptr);
  EXPECT_EQ(game->mProjectShortName, Tidewell::kProjectShortName);
  EXPECT_EQ(game->mCashiers.size(), 2u);
  EXPECT_FALSE(game->mCustomers.empty());
  EXPECT_EQ(DataMgr::Instance()->ResearchParkCostExp, 2) << "the step the shipped research rows are priced for";
}

// Each table start-up loads ships at least its header: a description line, then the column names with
// the key column first.
TEST_F(StartupSceneTest, EveryTableStartUpLoadsHasItsHeaderRows) {
  // Pairs of a table's path and the name its first column must have. The key differs between
  // tables, for example ProducerType for producers and ItemId for the shop.
  const std::vector<std::pair<std::string, std::string>> tables = {
      {"Tidewell/Refdata/Factory", "Index"},   {"Tidewell/Refdata/Producer", "ProducerType"},
      {"Tidewell/Refdata/Task", "Index"},      {"Tidewell/Refdata/Skin", "Index"},
      {"Tidewell/Refdata/Shop", "ItemId"},     {"Tidewell/Refdata/Vault", "Index"},
      {"refdata/spin", "Index"},
  };
  for (const auto& [path, key] : tables) {
    SCOPED_TRACE(path);
    const auto text = engine::Resources::LoadText(path);
    ASSERT_TRUE(text);
    const std::vector<std::string_view> lines = SplitAt(*text, '\n');
    // Stops here if the file has fewer than two lines, since the next line reads lines[1].
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(SplitAt(lines[1], '\t').front(), key);
  }
}

TEST_F(StartupSceneTest, TheStartUpSceneHoldsEveryManagerInWakeOrder) {
  ASSERT_TRUE(Tidewell::LoadStartupScene());
  std::vector<std::string> roots;
  // The SDK bundle may add objects of its own after its root.
  for (std::size_t i = 0; i < engine::Scene::RootCount() && i < 4; ++i) roots.push_back(engine::Scene::GetRoot(i).name());
  // The whole list is compared, so a missing root, an extra one among the first four or a changed
  // order fails.
  EXPECT_EQ(roots,
            (std::vector<std::string>{"Launch(Clone)", "CameraMgr(Clone)", "UIRoot(Clone)", "ZKSDKBundle(Clone)"}));
  std::vector<std::string> managers;
  // Root 0 is the launch object, as the comparison above has shown. Its children are the managers,
  // again compared in order.
  const engine::SceneObject& launch = engine::Scene::GetRoot(0);
  for (std::size_t i = 0; i < launch.childCount(); ++i) managers.push_back(launch.GetChild(i).name());
  EXPECT_EQ(managers, (std::vector<std::string>{"Parks", "DataMgr", "DebugMgr", "CoDelegator"}));
  // Asserted rather than expected because the next line calls through the pointer.
  ASSERT_NE(Pebblekit::CameraMgr::Instance(), nullptr);
  EXPECT_NE(Pebblekit::CameraMgr::Instance()->Camera(), nullptr);
  EXPECT_NE(Pebblekit::DebugMgr::Instance(), nullptr);
  ASSERT_NE(UIRootTwoD::Instance(), nullptr);
  EXPECT_NE(UIRootTwoD::Instance()->CanvasOf(TQArt::WindowType::System), nullptr);
  EXPECT_NE(Pebblekit::CameraMgr::Instance(), nullptr);
  EXPECT_NE(Pebblekit::CoDelegator::Instance(), nullptr);
}

// The start-up scene has no quality monitor; the window adds it, and from frame 150 on it sets the level by
// what the frames cost to draw.
TEST_F(StartupSceneTest, TheWindowsQualityMonitorSetsTheLevelByTheMeasuredFrames) {
  ASSERT_TRUE(Tidewell::LoadStartupScene());
  EXPECT_EQ(Pebblekit::DynamicFrameMgr::Instance(), nullptr);
  engine::LogCapture log;
  Tidewell::AddQualityMonitor();
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Render-quality monitor"));
  const Pebblekit::DynamicFrameMgr* monitor = Pebblekit::DynamicFrameMgr::Instance();
  ASSERT_NE(monitor, nullptr);
  // Runs a number of frames with the same render cost. The cost is recorded before each step, so
  // the monitor's update in that step finds it.
  const auto frames = [this](int count, double renderMs) {
    for (int i = 0; i < count; ++i) {
      engine::FrameCosts::Record({renderMs, 0.0});
      player.Step(1.0f / 60.0f);
    }
  };
  // One frame short of the first decision: the target rate is still 120, and frame 150 then brings
  // High and a target of 60.
  frames(149, 12.0);
  EXPECT_EQ(engine::DisplaySettings::targetFrameRate(), 120);
  frames(1, 12.0);
  EXPECT_EQ(monitor->mDynamicType, Pebblekit::DynamicType::High);
  EXPECT_EQ(engine::DisplaySettings::targetFrameRate(), 60);
  // Thirty frames at 45 ms after the cheap ones at 12 ms are enough to bring the level down to
  // Low, which also turns shadows off.
  frames(30, 45.0);
  EXPECT_EQ(monitor->mDynamicType, Pebblekit::DynamicType::Low);
  EXPECT_EQ(engine::DisplaySettings::shadowMode(), engine::ShadowMode::Off);
}

TEST_F(StartupSceneTest, WithoutItsTemplateTheGameDoesNotStart) {
  // Replaces the root set in the constructor with a folder that does not hold the launch template,
  // so the load must return false and log the error.
  engine::Resources::SetRoot(testing::TempDir());
  engine::LogCapture log;
  EXPECT_FALSE(Tidewell::LoadStartupScene());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Start-up scene template Scenes/Launch is missing"));
}

}  // namespace
