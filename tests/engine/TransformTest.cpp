#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using scenetest::SceneTest;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(Quaternion, EulerAnglesTurnAndRoundTrip) {
  // Yaw 90 turns forward into right; pitch 90 turns forward into down; roll 90 turns right into up.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), -Vector3::Up());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
  // Roll applies first, then pitch, then yaw.
  const Quaternion combined = Quaternion::Euler(30, 45, 60);
  const Vector3 v{0.3f, -1.2f, 2.0f};
  ExpectNear(combined * v, Quaternion::Euler(0, 45, 0) * (Quaternion::Euler(30, 0, 0) * (Quaternion::Euler(0, 0, 60) * v)));

  for (const Vector3 angles : {Vector3{30, 45, 60}, Vector3{350, 80, 10}, Vector3{0, 270, 0}, Vector3{89, 10, 0}}) {
    // Near straight up the pitch comes from an arcsine, which loses digits.
    ExpectNear(Quaternion::Euler(angles).EulerAngles(), angles, 1e-3f);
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
  ExpectNear(child.forward(), Vector3::Right());
  ExpectNear(child.lossyScale(), {2, 2, 2});
  ExpectNear(parent.InverseTransformPoint(child.position()), child.localPosition());

  child.SetPosition({10, 4, 0});
  ExpectNear(child.localPosition(), {0, 2, 0});

  // Re-parenting keeps the world placement unless told to keep the local one.
  SceneObject& other = SceneObject::Create("Other");
  other.SetPosition({0, 0, 5});
  child.SetParent(&other);
  ExpectNear(child.position(), {10, 4, 0});
  ExpectNear(child.localPosition(), {10, 4, -5});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  ExpectNear(child.eulerAngles(), {0, 90, 0}, 1e-3f);
  child.SetParent(&parent, false);
  ExpectNear(child.localPosition(), {10, 4, -5});
  ExpectNear(child.localScale(), {2, 2, 2});
}
