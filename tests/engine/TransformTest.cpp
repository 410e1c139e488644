#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/math/Quat.h"

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;
using scenetest::SceneTest;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(Quat, EulerAnglesTurnAndRoundTrip) {
  // Yaw 90 turns forward into right; pitch 90 turns forward into down; roll 90 turns right into up.
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
  ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), -Vec3::Up());
  ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Right(), Vec3::Up());
  // Roll applies first, then pitch, then yaw.
  const Quat combined = Quat::Euler(30, 45, 60);
  const Vec3 v{0.3f, -1.2f, 2.0f};
  ExpectNear(combined * v, Quat::Euler(0, 45, 0) * (Quat::Euler(30, 0, 0) * (Quat::Euler(0, 0, 60) * v)));

  for (const Vec3 angles : {Vec3{30, 45, 60}, Vec3{350, 80, 10}, Vec3{0, 270, 0}, Vec3{89, 10, 0}}) {
    // Near straight up the pitch comes from an arcsine, which loses digits.
    ExpectNear(Quat::Euler(angles).EulerAngles(), angles, 1e-3f);
  }
  ExpectNear((combined * combined.Inverse()) * v, v);
}

TEST_F(SceneTest, WorldAndLocalTransformsFollowTheParent) {
  SceneObject& parent = SceneObject::Create("Parent");
  parent.SetPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  SceneObject& child = SceneObject::Create("Child", &parent);
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), Vec3::Right());
  ExpectNear(child.worldScale(), {2, 2, 2});
  ExpectNear(parent.WorldToLocal(child.position()), child.localPosition());

  child.SetPosition({10, 4, 0});
  ExpectNear(child.localPosition(), {0, 2, 0});

  // Re-parenting keeps the world placement unless told to keep the local one.
  SceneObject& other = SceneObject::Create("Other");
  other.SetPosition({0, 0, 5});
  child.SetParent(&other);
  ExpectNear(child.position(), {10, 4, 0});
  ExpectNear(child.localPosition(), {10, 4, -5});
  ExpectNear(child.worldScale(), {2, 2, 2});
  ExpectNear(child.eulerAngles(), {0, 90, 0}, 1e-3f);
  child.SetParent(&parent, false);
  ExpectNear(child.localPosition(), {10, 4, -5});
  ExpectNear(child.localScale(), {2, 2, 2});
}

// Caches of world values (the colliders' shapes) are rebuilt when the generation moves; writing the value
// a transform already has leaves them be.
TEST_F(SceneTest, OnlyAChangedTransformMovesTheGeneration) {
  SceneObject& parent = SceneObject::Create("Parent");
  parent.SetPosition({3, 1, 0});
  parent.SetLocalEulerAngles({0, 30, 0});
  SceneObject& child = SceneObject::Create("Child", &parent);
  child.SetPosition({1, 2, 3});
  child.SetRotation(Quat::Euler(10, 20, 30));
  child.SetLocalScale({2, 2, 2});

  const auto generation = SceneObject::TransformGeneration();
  child.SetPosition({1, 2, 3});
  child.SetRotation(Quat::Euler(10, 20, 30));
  child.SetLocalPosition(child.localPosition());
  child.SetLocalRotation(child.localRotation());
  child.SetLocalScale({2, 2, 2});
  parent.SetPosition(parent.position());
  EXPECT_EQ(SceneObject::TransformGeneration(), generation);

  child.SetLocalPosition(child.localPosition() + Vec3{0, 0, 1e-3f});
  EXPECT_GT(SceneObject::TransformGeneration(), generation);
  const auto moved = SceneObject::TransformGeneration();
  child.SetLocalScale({2, 2, 3});
  EXPECT_GT(SceneObject::TransformGeneration(), moved);
}

// World values are kept between reads: every change above an object, and every move to another parent,
// shows in what it reads next, however deep it lies and whatever was read before.
TEST_F(SceneTest, WorldValuesReadBetweenChangesFollowEveryChangeAbove) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& middle = SceneObject::Create("Middle", &root);
  SceneObject& leaf = SceneObject::Create("Leaf", &middle);
  leaf.SetLocalPosition({0, 0, 1});
  ExpectNear(leaf.position(), {0, 0, 1});

  root.SetPosition({5, 0, 0});
  ExpectNear(leaf.position(), {5, 0, 1});
  middle.SetLocalEulerAngles({0, 90, 0});
  ExpectNear(leaf.position(), {6, 0, 0});
  ExpectNear(leaf.forward(), Vec3::Right());
  root.SetLocalScale({3, 3, 3});
  ExpectNear(leaf.position(), {8, 0, 0});
  ExpectNear(leaf.worldScale(), {3, 3, 3});
  // The middle read first, then a change above it: the leaf still follows.
  ExpectNear(middle.position(), {5, 0, 0});
  root.SetPosition({0, 0, 0});
  ExpectNear(leaf.position(), {3, 0, 0});

  SceneObject& other = SceneObject::Create("Other");
  other.SetPosition({0, 10, 0});
  middle.SetParent(&other, false);
  ExpectNear(leaf.position(), {1, 10, 0});
  ExpectNear(leaf.worldScale(), {1, 1, 1});
  other.SetLocalEulerAngles({0, -90, 0});
  ExpectNear(leaf.position(), {0, 10, 1});
}
