/*
 * Checks the geometry helpers of Util against points and rotations worked out by hand. The vector
 * cases compare single results within a tolerance. The rotation cases also run helpers in loops,
 * where each result feeds the next call, to show that small steps add up to the right turn and
 * that the quaternion keeps its unit length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/util/Util.h"
#include "support/VectorNear.h"

using engine::Quat;
using engine::Vec3;

namespace {

using testsupport::ExpectNear;

// For two unit quaternions this is 1 or -1 when they are the same rotation; of one with itself it
// is the squared length.
float Dot4(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

}  // namespace

TEST(UtilGeometry, TurnsAboutACentre) {
  // The coordinate on the axis is the centre's, not the point's.
  ExpectNear(Util::GetRotPos(true, {3, 5, 2}, {2, 0, 2}, 90), {2, 0, 3});
  // With false the turn is in the xy plane: the offset (1, 0) from the centre becomes (0, 1), and
  // z comes from the centre, 0 rather than 7.
  ExpectNear(Util::GetRotPos(false, {3, 2, 7}, {2, 2, 0}, 90), {2, 3, 0});
  ExpectNear(Util::GetRotPos(true, {3, 0, 0}, {0, 0, 0}, 180), {-3, 0, 0});
  ExpectNear(Util::GetRotPos(true, {3, 0, 0}, {0, 0, 0}, 0), {3, 0, 0});
}

TEST(UtilGeometry, CurvesAndMidpoints) {
  // The third point is the control point: at 0.5 the weights are 1/4, 1/4 and 1/2, so y is 2 / 2 =
  // 1.
  ExpectNear(Util::GetBezierPoint({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, 0.5f), {1, 1, 0});
  // The parameter is not clamped: at 2 the weights are 1 for the start, 4 for the end and -4 for
  // the control point, giving (8 - 4, -8).
  ExpectNear(Util::GetBezierPoint({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, 2.0f), {4, -8, 0});
  // Bent toward up, |v| x multi beside the midpoint.
  ExpectNear(Util::PointsCenter({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, 0.5f), {1, 1, 0});
  ExpectNear(Util::GetBezierByG({0, 0, 0}, {2, 0, 0}, 0.5f), {1, 0.5f, 0});
  // Unlike GetBezierPoint, a parameter past 1 stops at the end point.
  ExpectNear(Util::GetBezierByG({0, 0, 0}, {2, 0, 0}, 3.0f), {2, 0, 0});
  ExpectNear(Util::PointsMiddle({1, 0, 0}, {3, 0, 0}, {0, 1, 0}, 0, 1), {3, 0, 0});
  // The result lies at multi times the distance from the first point, 0.5 x 2 = 1, turned 90
  // degrees from the second point toward up.
  ExpectNear(Util::PointsMiddle({1, 0, 0}, {3, 0, 0}, {0, 1, 0}, 90, 0.5f), {1, 1, 0});
  ExpectNear(Util::FlatVec({1, 2, 3}), {1, 0, 3});
}

TEST(UtilGeometry, NearestPointOfASegment) {
  ExpectNear(Util::NearestPointToLine({0, 0, 0}, {10, 0, 0}, {5, 3, 0}), {5, 0, 0});
  // The foot of the perpendicular would be at x = -2, before the start, so the start is returned.
  ExpectNear(Util::NearestPointToLine({0, 0, 0}, {10, 0, 0}, {-2, 1, 0}), {0, 0, 0});
  ExpectNear(Util::NearestPointToLine({0, 0, 0}, {10, 0, 0}, {12, 0, 0}), {10, 0, 0});
  // A segment of no length gives its start, not a division by zero.
  ExpectNear(Util::NearestPointToLine({1, 1, 1}, {1, 1, 1}, {4, 0, 0}), {1, 1, 1});
}

TEST(UtilGeometry, UpAndForwardRotations) {
  const Quat identity = Util::UpForwardQuat(true, {0, 1, 0}, {0, 0, 1});
  ExpectNear(identity * Vec3{0, 0, 1}, {0, 0, 1});
  ExpectNear(identity * Vec3{0, 1, 0}, {0, 1, 0});

  // These two are not perpendicular, so no rotation can match both; the flag picks which one is
  // met exactly.
  const Vec3 up = Vec3{0, 1, 0.5f}.Normalized();
  const Vec3 forward = Vec3{1, 0, 1}.Normalized();
  ExpectNear(Util::UpForwardQuat(true, up, forward) * Vec3::Forward(), forward);
  ExpectNear(Util::UpForwardQuat(false, up, forward) * Vec3::Up(), up);

  engine::Scene::Reset();
  engine::SceneObject& object = engine::SceneObject::Create("label");
  object.SetPosition({0, 0, 0});
  object.SetRotation(Quat::Euler(0, 90, 0));
  // The direction is parallel to up and gives no heading, so the object keeps facing +x.
  Util::UpLookRotationByDir(object, {0, 1, 0}, {0, 1, 0}, true);
  ExpectNear(object.forward(), {1, 0, 0});
  Util::UpLookRotation(object, {0, 5, 0}, {0, 0, 3}, true);
  ExpectNear(object.forward(), {0, 0, 1});
  ExpectNear(object.up(), {0, 1, 0});
  engine::Scene::Reset();
}

TEST(UtilGeometry, AngularVelocityAndIntegration) {
  const Quat q = Quat::Euler(10, 20, 30);
  const Vec3 w{0.3f, -1.2f, 0.7f};
  ExpectNear(Util::DerivToAngVel(q, Util::AngVelToDeriv(q, w)), w);

  EXPECT_EQ(Util::IntegrateRotation(q, w, 0.0f), q);
  // Turning at 90 degrees a second about y for a second, in small steps.
  Quat r = Quat::Identity();
  // A thousand steps of 0.001 s make one second, a quarter turn that carries +z to +x.
  const float rate = 90.0f * engine::math::Deg2Rad;
  for (int i = 0; i < 1000; ++i) r = Util::IntegrateRotation(r, {0, rate, 0}, 0.001f);
  EXPECT_NEAR(Dot4(r, r), 1.0f, 1e-5f);
  ExpectNear(r * Vec3::Forward(), {1, 0, 0}, 1e-3f);
}

TEST(UtilGeometry, SmoothDampEasesTowardTheTarget) {
  engine::Time::Reset();
  const Quat start = Quat::Identity();
  const Quat target = Quat::Euler(0, 90, 0);
  // Carries the smoothing speed from call to call, so each rotation being eased needs its own.
  Quat deriv{0, 0, 0, 0};
  // No frame time: nothing moves.
  EXPECT_EQ(Util::SmoothDamp(start, target, deriv, 0.3f), start);

  Quat rot = start;
  Quat flippedRot = start;
  Quat flippedDeriv{0, 0, 0, 0};
  // Negating all four components leaves the rotation the same.
  const Quat flipped{-target.x, -target.y, -target.z, -target.w};
  for (int i = 0; i < 120; ++i) {
    engine::Time::Advance(1.0f / 60.0f);
    rot = Util::SmoothDamp(rot, target, deriv, 0.3f);
    flippedRot = Util::SmoothDamp(flippedRot, flipped, flippedDeriv, 0.3f);
    // A quaternion that keeps unit length changes at right angles to itself, so the derivative
    // must have no part along it.
    EXPECT_NEAR(Dot4(deriv, rot), 0.0f, 1e-4f);
  }
  EXPECT_NEAR(std::fabs(Dot4(rot, target)), 1.0f, 1e-3f);
  // The sign of the target does not matter: both are the same rotation.
  EXPECT_NEAR(Dot4(rot, flippedRot), 1.0f, 1e-5f);
  engine::Time::Reset();
}
