/*
 * Checks the scene helpers of Util on small object trees: changing one transform value, searching
 * and clearing a hierarchy, adding components, copying plain data, tagged logging and making
 * copies of templates. The fixture resets the engine's static state around each test, so objects
 * and logs don't leak from one to the next. Where a helper can fail, the tests expect a null
 * result rather than a crash.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/scene/Scene.h"
#include "framework/util/Util.h"
#include "support/AssetRoot.h"
#include "support/VectorNear.h"

namespace Tidewell {
// Sits in a named namespace so that the tests can tell the short type name from the qualified one.
struct Marker : engine::Component {
  int value = 0;
};
}  // namespace Tidewell

class UtilScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  void TearDown() override { engine::StaticResets::ResetAll(); }
};

TEST_F(UtilScene, TransformChoresReplaceOneValue) {
  engine::SceneObject& object = engine::SceneObject::Create("o");
  object.SetLocalPosition({1, 2, 3});
  Util::SetPosX(object, 7);
  Util::SetPosY(object, 8);
  // z is still 3: each setter reads the current vector and replaces one component.
  EXPECT_EQ(object.localPosition(), (engine::Vec3{7, 8, 3}));
  Util::SetPosZ(object, 9);
  EXPECT_EQ(object.localPosition(), (engine::Vec3{7, 8, 9}));
  Util::SetRotY(object, 90);
  // Set after y, so the checks below show that the y angle survives a later change of x.
  Util::SetRotX(object, 30);
  const engine::Vec3 angles = object.localEulerAngles();
  EXPECT_NEAR(angles.x, 30, 1e-3);
  EXPECT_NEAR(angles.y, 90, 1e-3);
  EXPECT_NEAR(angles.z, 0, 1e-3);
  Util::SetRotZ(object, 45);
  EXPECT_NEAR(object.localEulerAngles().z, 45, 1e-3);
  Util::SetScale(object, 2.5f);
  EXPECT_EQ(object.localScale(), (engine::Vec3{2.5f, 2.5f, 2.5f}));
}

TEST_F(UtilScene, HierarchyChores) {
  engine::SceneObject& root = engine::SceneObject::Create("root");
  engine::SceneObject& a = engine::SceneObject::Create("a", &root);
  engine::SceneObject& b = engine::SceneObject::Create("b", &root);
  engine::SceneObject& deep = engine::SceneObject::Create("deep", &a);
  engine::SceneObject& leaf = engine::SceneObject::Create("leaf", &deep);
  engine::SceneObject& other = engine::SceneObject::Create("other");

  EXPECT_EQ(Util::ChildIndex(root, b), 1);
  // Only direct children count; deep is a grandchild of root, so it has no index.
  EXPECT_EQ(Util::ChildIndex(root, deep), -1);
  EXPECT_EQ(Util::ChildIndex(root, other), -1);

  EXPECT_EQ(Util::FindRecurse(root, "a/deep"), &deep);
  // A bare name is searched at any depth, here three levels down.
  EXPECT_EQ(Util::FindRecurse(root, "leaf"), &leaf);
  // The path need not start at root: it matches below a, where deep has a child leaf.
  EXPECT_EQ(Util::FindRecurse(root, "deep/leaf"), &leaf);
  EXPECT_EQ(Util::FindRecurse(root, "missing"), nullptr);

  Util::SetLayerRecursively(root, 5);
  for (const engine::SceneObject* o : {&root, &a, &b, &deep, &leaf}) EXPECT_EQ(o->layer(), 5);
  EXPECT_EQ(other.layer(), 0);

  Util::SetExpandActive(a, false);
  EXPECT_FALSE(a.IsActiveSelf());
  // Repeating the same request must change nothing; it is not a toggle.
  Util::SetExpandActive(a, false);
  EXPECT_FALSE(a.IsActiveSelf());
  Util::SetExpandActive(a, true);
  // Being active in the tree needs every ancestor active, so this shows that a no longer switches
  // off its descendants.
  EXPECT_TRUE(leaf.IsActiveInTree());

  // The child exists but has no Marker yet, and looking it up doesn't add one.
  EXPECT_EQ(Util::GetChildControl<Tidewell::Marker>(root, "a/deep"), nullptr);
  Tidewell::Marker* marker = Util::AddMissingComponent<Tidewell::Marker>(&deep);
  ASSERT_NE(marker, nullptr);
  // Given a component, the helper looks on that component's object and returns the Marker already
  // there instead of adding a second.
  EXPECT_EQ(Util::AddMissingComponent<Tidewell::Marker>(marker), marker);
  // The cast gives the null a type, which a bare nullptr lacks, so that the template can be
  // resolved.
  EXPECT_EQ(Util::AddMissingComponent<Tidewell::Marker>(static_cast<engine::SceneObject*>(nullptr)), nullptr);
  EXPECT_EQ(Util::GetChildControl<Tidewell::Marker>(root, "a/deep"), marker);

  Util::ClearChildren(root, false);
  EXPECT_EQ(root.childCount(), 0u);
  EXPECT_TRUE(a.IsDestroyed());
  // Destruction reaches the whole subtree, not just the direct children.
  EXPECT_TRUE(leaf.IsDestroyed());
}

TEST_F(UtilScene, NewObjectsCopiesAndTaggedLogs) {
  Tidewell::Marker& made = Util::NewComWithGO<Tidewell::Marker>();
  // The new object is named after the type without its namespace, whereas the log tags below use
  // the qualified name with a dot.
  EXPECT_EQ(made.sceneObject().name(), "Marker");

  struct Plain {
    int a = 1;
    std::string b = "x";
  };
  const Plain plain{4, "copy"};
  const auto copy = Util::MemberwiseCopy(&plain);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->a, 4);
  EXPECT_EQ(copy->b, "copy");
  EXPECT_EQ(Util::MemberwiseCopy<Plain>(nullptr), nullptr);
  // Components are refused even through their base type, so no copy arises that belongs to no
  // scene object.
  EXPECT_EQ(Util::MemberwiseCopy<engine::Component>(&made), nullptr);

  engine::LogCapture log;
  Util::Log(made, "hello");
  Util::LogWarning(made, "careful");
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log.Lines()[0].text, "[Tidewell.Marker] hello");
  EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.Lines()[1].text, "[Tidewell.Marker] careful");
}

TEST_F(UtilScene, CopiesOfTemplates) {
  testsupport::AssetRoot assets("util-scene");
  // The file lies under the asset root with its extension, while callers pass the path without it.
  assets.Write("Fx/Coin.json", R"({"name": "Coin", "position": [1, 2, 3], "rotation": [0, 90, 0]})");
  engine::SceneObject& parent = engine::SceneObject::Create("parent");
  parent.SetPosition({5, 0, 0});
  parent.SetRotation(engine::Quat::Euler(0, 45, 0));

  engine::SceneObject* world = Util::AddGameObj(&parent, "Fx/Coin");
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->parent(), &parent);
  // AddGameObj puts the copy at the world origin without rotation. The template's position (1, 2,
  // 3) is dropped, and the parent's offset and 45 degree turn are cancelled out.
  testsupport::ExpectNear(world->position(), {0, 0, 0});
  testsupport::ExpectNear(world->forward(), {0, 0, 1});

  engine::SceneObject* ui = Util::AddUIObj(&parent, "Fx/Coin");
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->parent(), &parent);
  // AddUIObj instead keeps the template's own position, relative to the parent.
  EXPECT_EQ(ui->localPosition(), (engine::Vec3{1, 2, 3}));

  engine::LogCapture log;
  EXPECT_EQ(Util::AddGameObj(&parent, "Fx/Missing"), nullptr);
  EXPECT_EQ(Util::AddUIObj(nullptr, "Fx/Missing"), nullptr);
  EXPECT_EQ(log.Count("filePath Fx/Missing not existed!"), 2u);
  // Only the two successful copies; a missing template leaves no empty object behind.
  EXPECT_EQ(parent.childCount(), 2u);
}
