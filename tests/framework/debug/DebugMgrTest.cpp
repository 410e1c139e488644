/*
 * Covers the debug manager's menu entries and the labels that show how heavy each shape is. Menu
 * entries are a list of names, hot keys and actions, with the manager's own two in front. Labels
 * are copies of a hidden template placed at their target, and a routine walks the active shapes
 * once a second to add the missing ones. Tests move time forward with the player's Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/StaticResets.h"
#include "framework/FrameworkTest.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/Shape.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/debug/DebugMgr.h"
#include "framework/render/DynamicFrameMgr.h"

namespace {

using Pebblekit::DebugMgr;

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class DebugMgrTest : public FrameworkTest {
 protected:
  DebugMgrTest() { engine::StaticResets::ResetAll(); }
  ~DebugMgrTest() override { engine::StaticResets::ResetAll(); }

  DebugMgr& Make() { return engine::SceneObject::Create("DebugMgr").AddComponent<DebugMgr>(); }

  // A debug manager whose label template sits under a canvas object.
  DebugMgr& MakeWithLabels() {
    DebugMgr& debug = Make();
    labels_ = &engine::SceneObject::Create("Labels");
    engine::SceneObject& original = engine::SceneObject::Create("TriangleLabel", labels_);
    // The template stays inactive, so each copy has to be switched on before it can be seen.
    original.SetActive(false);
    debug.mTriangleLabelTxt = original.AddComponent<engine::Text>();
    return debug;
  }

  // A mesh with the given triangles over `vertices` corners.
  static std::shared_ptr<engine::ShapeMesh> Mesh(int triangles, int vertices) {
    // The triangles are split over two parts, so a count that reads only the first part comes out
    // wrong: 2500 becomes 1250 and 1250, with three indices each. An odd one goes to the first
    // part. The indices are all 0 because only their number matters.
    auto mesh = std::make_shared<engine::ShapeMesh>();
    mesh->vertices.resize(static_cast<std::size_t>(vertices));
    mesh->parts.emplace_back(static_cast<std::size_t>(triangles - triangles / 2) * 3, 0u);
    mesh->parts.emplace_back(static_cast<std::size_t>(triangles / 2) * 3, 0u);
    return mesh;
  }

  // Child 0 is the template, so the first label is child 1.
  engine::Text& LabelAt(std::size_t index) const {
    return *labels_->GetChild(index + 1).GetComponent<engine::Text>();
  }

  engine::SceneObject* labels_ = nullptr;
  engine::Player player;
};

TEST_F(DebugMgrTest, EntriesKeepTheirOrderAfterTheOwnOnesAndNoneRunsByItself) {
  DebugMgr& debug = Make();
  debug.ForceAdNotReady = true;
  debug._IsShowTriangleNum = true;
  int runs = 0;
  debug.AddDebugMenu("B", engine::HotKey::Q, [&runs] { ++runs; });
  debug.AddDebugMenu("A", [&runs] { ++runs; });
  // A name used twice is not merged or replaced; both entries stay, in the order they were added.
  debug.AddDebugMenu("B", [&runs] { ++runs; });
  player.Step(0.1f);

  std::vector<std::string> names;
  for (const auto& menu : debug.Menus()) names.push_back(menu.name);
  EXPECT_EQ(names, (std::vector<std::string>{"60FPS", "Dynamic", "B", "A", "B"}));
  EXPECT_EQ(debug.Menus()[2].keyCode, engine::HotKey::Q);
  EXPECT_EQ(debug.Menus()[3].keyCode, engine::HotKey::None);
  EXPECT_EQ(runs, 0);
  // ForceAdNotReady and the triangle flag were set above, yet their static getters read false,
  // because the flags do not count while debugging is off.
  EXPECT_FALSE(DebugMgr::IsDebug());
  EXPECT_FALSE(DebugMgr::IsShowTriangleNum());
  EXPECT_FALSE(DebugMgr::mForceAdNotReady());

  debug.Menus()[0].action();
  EXPECT_EQ(engine::DisplaySettings::targetFrameRate(), 60);
}

TEST_F(DebugMgrTest, TheDynamicEntryStepsTheForcedQualityLevelWhenThereIsOne) {
  const DebugMgr& debug = Make();
  const auto& dynamicEntry = debug.Menus()[1].action;
  // No frame manager exists yet, so this call must pass without doing anything. The two later
  // calls move the forced level first to High and then to Normal.
  dynamicEntry();
  auto& dynamic = engine::SceneObject::Create("DynamicFrameMgr").AddComponent<Pebblekit::DynamicFrameMgr>();
  dynamicEntry();
  EXPECT_EQ(dynamic.mForceDynamicType, Pebblekit::DynamicType::High);
  dynamicEntry();
  EXPECT_EQ(dynamic.mForceDynamicType, Pebblekit::DynamicType::Normal);
}

TEST_F(DebugMgrTest, ALabelShowsTheCountInASizeAndColourByTheTriangles) {
  struct Case {
    int triangles;
    int vertices;
    bool showVertex;
    std::string text;
    int fontSize;
    engine::Color color;
  };
  // The text is the plain number below 1000 and thousands with at most one decimal above, so 2000
  // reads "2K". The sizes fit 30 plus the whole thousands: 600 gives 30, 1999 gives 31, 2500 gives
  // 32. Red starts at 2000 triangles. Showing vertices changes the text alone, so the last case
  // reads "1.3K" but keeps the size and colour of 2500 triangles.
  const Case cases[] = {
      {2500, 1300, false, "2.5K", 32, kRed}, {600, 320, false, "600", 30, kWhite},
      {1999, 999, true, "999", 31, kWhite},  {2000, 1000, false, "2K", 32, kRed},
      {2500, 1300, true, "1.3K", 32, kRed},
  };
  DebugMgr& debug = MakeWithLabels();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    debug._IsShowVertex = c.showVertex;
    // Each case needs a fresh object, since an object that already has a label would keep its old
    // text.
    engine::SceneObject& target = engine::SceneObject::Create("Slide");
    target.SetLocalPosition({3.0f, 0.0f, -2.0f});
    debug.SetTriangleLabel(target, c.triangles, c.vertices);
    const engine::Text& label = LabelAt(i);
    EXPECT_EQ(label.text(), c.text) << c.triangles;
    EXPECT_EQ(label.fontSize(), c.fontSize) << c.triangles;
    EXPECT_EQ(label.color(), c.color) << c.triangles;
    EXPECT_TRUE(label.sceneObject().IsActiveSelf());
    EXPECT_EQ(label.sceneObject().position(), (engine::Vec3{3.0f, 0.0f, -2.0f}));
  }
}

TEST_F(DebugMgrTest, AnObjectKeepsItsFirstLabelWhichFollowsIt) {
  DebugMgr& debug = MakeWithLabels();
  engine::SceneObject& target = engine::SceneObject::Create("Slide");
  debug.SetTriangleLabel(target, 600, 300);
  target.SetLocalPosition({1.0f, 2.0f, 3.0f});
  // The second call finds the existing label and only moves it. The new counts are ignored, so
  // text and colour still describe 600 triangles; ClearTriangleLabels has to run before an object
  // can show new numbers.
  debug.SetTriangleLabel(target, 2500, 1300);
  ASSERT_EQ(debug.mLabels.size(), 1u);
  EXPECT_EQ(LabelAt(0).text(), "600");
  EXPECT_EQ(LabelAt(0).color(), kWhite);
  EXPECT_EQ(LabelAt(0).sceneObject().position(), (engine::Vec3{1.0f, 2.0f, 3.0f}));

  debug.ClearTriangleLabels();
  EXPECT_TRUE(debug.mLabels.empty());
  EXPECT_EQ(labels_->childCount(), 1u) << "only the template stays";
}

TEST_F(DebugMgrTest, TheCounterLabelsEveryActiveShapeEachSecondAndWarnsOfShapesWithoutAMesh) {
  engine::LogCapture log;
  DebugMgr& debug = MakeWithLabels();
  engine::SceneObject& park = engine::SceneObject::Create("Park");
  // The four children cover the cases the counter must tell apart: a mesh, no mesh, a built box
  // and an inactive object. Three are active, which is the number logged, and two of those have
  // something to count.
  engine::SceneObject::Create("Slide", &park).AddComponent<engine::Shape>().mesh = Mesh(2500, 1300);
  engine::SceneObject::Create("Empty", &park).AddComponent<engine::Shape>();
  engine::SceneObject::Create("Booth", &park).AddComponent<engine::Shape>().kind = engine::ShapeKind::Box;
  engine::SceneObject& hidden = engine::SceneObject::Create("Hidden", &park);
  hidden.AddComponent<engine::Shape>().mesh = Mesh(12, 8);
  hidden.SetActive(false);

  // The first pass runs inside StartRoutine, so the log and the labels can be checked before any
  // time has passed.
  debug.StartRoutine(debug.ShowTriangles());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ShowTriangles meshFilters:3"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ShowTriangles no mesh:Empty "));
  // A built shape counts the mesh it is drawn with.
  ASSERT_EQ(debug.mLabels.size(), 2u);
  EXPECT_EQ(debug.mLabels[0].target.Get(), &park.GetChild(0));
  EXPECT_EQ(debug.mLabels[0].label->text(), "2.5K");
  // The shape without a mesh, child 1, gets a warning and no label, so Booth takes the second
  // place. A box has six faces of two triangles, hence 12.
  EXPECT_EQ(debug.mLabels[1].target.Get(), &park.GetChild(2));
  EXPECT_EQ(debug.mLabels[1].label->text(), "12");

  hidden.SetActive(true);
  // Nine steps make 0.9 seconds, short of the one-second wait, so the newly shown object has no
  // label yet. Two further steps reach 1.1 seconds, which passes the wait even if ten additions of
  // 0.1f do not add up to exactly 1.
  for (int i = 0; i < 9; ++i) player.Step(0.1f);
  EXPECT_EQ(debug.mLabels.size(), 2u);
  player.Step(0.1f);
  player.Step(0.1f);
  EXPECT_EQ(debug.mLabels.size(), 3u);
}

}  // namespace
