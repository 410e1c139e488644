/*
 * Checks angle differences, angle smoothing, vector angles, bounded steps and vector text against
 * fixed values. The angles are in degrees.
 */
#include <gtest/gtest.h>

#include "engine/math/MathFunctions.h"
#include "engine/math/SmoothDamp.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec3Text.h"

using engine::Vec3;

TEST(DeltaAngle, TakesTheShortWayRound) {
  struct Case {
    float current, target, delta;
  };
  // From 350 to 10 the plain difference is -340, the short way 20. Half a turn gives +180 for
  // either sign of the target.
  for (const Case c : {Case{0, 90, 90}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180}, Case{0, -180, 180},
                       Case{720, 45, 45}, Case{-30, 300, -30}}) {
    EXPECT_FLOAT_EQ(engine::math::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
  }
}

TEST(SmoothDampAngle, TurnsAcrossZeroTheShortWay) {
  float velocity = 0;
  float yaw = 350;
  for (int i = 0; i < 200; ++i) yaw = engine::SmoothDampAngle(yaw, 20, velocity, 0.1f, 1.0f / 60.0f);
  // The result is not wrapped: 20 is approached as 380, so yaw runs on past 360.
  EXPECT_NEAR(yaw, 380, 0.01) << "30 degrees on, not 330 back";
  velocity = 0;
  EXPECT_GT(engine::SmoothDampAngle(350, 20, velocity, 0.1f, 1.0f / 60.0f), 350);
}

TEST(Vector3Angles, SignFollowsTheEngineHandedness) {
  const Vec3 forward = Vec3::Forward();
  EXPECT_FLOAT_EQ(Vec3::SignedAngle(forward, Vec3::Right(), Vec3::Up()), 90);
  EXPECT_FLOAT_EQ(Vec3::SignedAngle(forward, {-1, 0, 0}, Vec3::Up()), -90);
  EXPECT_FLOAT_EQ(Vec3::SignedAngle(forward, {0, 0, -3}, Vec3::Up()), 180);
  EXPECT_NEAR(Vec3::SignedAngle(forward, {1, 1, 0}, Vec3::Up()), 90, 1e-4) << "height counts in the angle";
  // A zero vector has no direction, and its angle reads 0.
  EXPECT_FLOAT_EQ(Vec3::Angle(forward, Vec3::Zero()), 0);
}

TEST(Vector3MoveTowards, StepsWithoutOvershoot) {
  const Vec3 step = Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 2.5f);
  EXPECT_FLOAT_EQ(step.x, 2.5f);
  // The limit of 5 exceeds the distance of about 1.41, so the step lands exactly on the target.
  EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, {1, 1, 0}, 5), (Vec3{1, 1, 0}));
  EXPECT_EQ(Vec3::MoveTowards({3, 0, 0}, {3, 0, 0}, 1), (Vec3{3, 0, 0}));
}

TEST(Vec3Text, TwoDecimalsPerAxis) {
  EXPECT_EQ(engine::ToText({1, 0, -2.5f}), "(1.00, 0.00, -2.50)");
  // The half in 0.125 rounds up, and a value that rounds to zero loses its minus sign.
  EXPECT_EQ(engine::ToText({0.125f, 10.004f, -0.001f}), "(0.13, 10.00, 0.00)");
}
