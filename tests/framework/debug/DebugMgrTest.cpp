#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/StaticResets.h"
#include "framework/FrameworkTest.h"
#include "engine/render/DisplaySettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/debug/DebugMgr.h"

namespace {

using Pebblekit::DebugMgr;

class DebugMgrTest : public FrameworkTest {
 protected:
  DebugMgrTest() { engine::StaticResets::ResetAll(); }
  ~DebugMgrTest() override { engine::StaticResets::ResetAll(); }
};

TEST_F(DebugMgrTest, EntriesKeepTheirOrderAfterTheOwnOneAndNoneRunsByItself) {
  DebugMgr& debug = engine::SceneObject::Create("DebugMgr").AddComponent<DebugMgr>();
  debug.ForceAdNotReady = true;
  debug._IsShowTriangleNum = true;
  int runs = 0;
  debug.AddDebugMenu("B", engine::HotKey::Q, [&runs] { ++runs; });
  debug.AddDebugMenu("A", [&runs] { ++runs; });
  debug.AddDebugMenu("B", [&runs] { ++runs; });

  std::vector<std::string> names;
  for (const auto& menu : debug.Menus()) names.push_back(menu.name);
  EXPECT_EQ(names, (std::vector<std::string>{"60FPS", "B", "A", "B"}));
  EXPECT_EQ(debug.Menus()[1].keyCode, engine::HotKey::Q);
  EXPECT_EQ(debug.Menus()[2].keyCode, engine::HotKey::None);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(DebugMgr::IsDebug());
  EXPECT_FALSE(DebugMgr::IsShowTriangleNum());
  EXPECT_FALSE(DebugMgr::mForceAdNotReady());

  debug.Menus()[0].action();
  EXPECT_EQ(engine::DisplaySettings::targetFrameRate(), 60);
}

}  // namespace
