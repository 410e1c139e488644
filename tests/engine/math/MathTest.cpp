/*
 * Checks rotations, vector normalizing and SmoothDamp, mostly by comparing results within
 * tolerances. Rotations are judged by the angles they read back or by where they turn the axes,
 * since different angles can mean the same rotation. SmoothDamp keeps its state in the velocity
 * passed by reference, so the loops hand the same variable to each step and compare the outcome
 * with the exact spring of SpringAt.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quat.h"
#include "engine/math/SmoothDamp.h"
#include "support/VectorNear.h"

using engine::Quat;
using engine::SmoothDamp;
using engine::Vec3;
using testsupport::ExpectNear;

namespace {

// Position of a critically damped spring released at `start` with speed 0, after t seconds.
float SpringAt(float start, float target, float smoothTime, float t) {
  // At t = smoothTime, omega * t is 2, so (1 + 2) * exp(-2), about 0.406 of the gap, is left.
  const float omega = 2.0f / smoothTime;
  return target + (start - target) * (1.0f + omega * t) * std::exp(-omega * t);
}

}  // namespace

TEST(Euler, AnglesReadBackInTheDocumentedRange) {
  struct Case {
    Vec3 set;
    Vec3 readBack;
  };
  // Negative angles come back as their equal in a full turn, and a pitch of 120, past the
  // vertical, as 60 with yaw and roll turned by 180.
  const Case cases[] = {
      {{-30, 0, 0}, {330, 0, 0}},
      {{120, 0, 0}, {60, 180, 180}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 450, 0}, {0, 90, 0}},
      {{60, 30, 0}, {60, 30, 0}},
  };
  for (const Case& c : cases) ExpectNear(Quat::Euler(c.set).EulerAngles(), c.readBack, 2e-3f);
  // Looking straight down, the roll reads 0 and the yaw carries the turn about the vertical.
  const Vec3 down = Quat::Euler(90, 20, 15).EulerAngles();
  EXPECT_NEAR(down.x, 90, 0.1f);
  EXPECT_NEAR(down.z, 0, 1e-3f);
  // Yaw and roll turn about the same vertical line here, so the up axes are compared instead of
  // the angles.
  ExpectNear(Quat::Euler(down) * Vec3::Up(), Quat::Euler(90, 20, 15) * Vec3::Up(), 2e-3f);
}

TEST(FacingRotation, FacesTheForwardWithTheUpKeptUpright) {
  ExpectNear(Quat::FacingRotation(Vec3::Forward()).EulerAngles(), Vec3::Zero());
  const Vec3 forward = Quat::Euler(60, 30, 0) * Vec3::Forward();
  ExpectNear(Quat::FacingRotation(forward * 3.0f).EulerAngles(), {60, 30, 0}, 1e-3f);
  for (const Vec3 f : {Vec3{-1, 0.2f, -0.1f}, Vec3{0.1f, -1, 0.3f}, Vec3{0, 0, -1}, Vec3{0.3f, 0.9f, -0.2f}}) {
    const Quat q = Quat::FacingRotation(f, {0, 1, 0});
    ExpectNear(q * Vec3::Forward(), f.Normalized());
    // The right axis stays horizontal and the up axis points upward.
    EXPECT_NEAR((q * Vec3::Right()).y, 0.0f, 1e-5f);
    EXPECT_GT((q * Vec3::Up()).y, 0.0f);
  }
  // Straight down with the up along the view: still a valid rotation facing down.
  ExpectNear(Quat::FacingRotation({0, -2, 0}) * Vec3::Forward(), {0, -1, 0});
  // A zero forward gives no direction to face, so the result is the identity.
  EXPECT_EQ(Quat::FacingRotation(Vec3::Zero()), Quat::Identity());
}

TEST(Vec3, NormalizedKeepsTheZeroVector) {
  ExpectNear(Vec3{3, 0, 4}.Normalized(), {0.6f, 0, 0.8f});
  EXPECT_EQ(Vec3::Zero().Normalized(), Vec3::Zero());
  // A length of 1e-6 already counts as zero; dividing by it would give a unit vector.
  EXPECT_EQ((Vec3{1e-6f, 0, 0}).Normalized(), Vec3::Zero());
  EXPECT_FLOAT_EQ(Vec3::Distance({1, 2, 3}, {1, 2, -1}), 4.0f);
}

TEST(SmoothDamp, OneStepUsesTheStandardSpringConstants) {
  // omega = 40, x = 2/3: decay 1 / (1 + x + 0.48x^2 + 0.235x^3) = 0.512917.
  float velocity = 0.0f;
  // The gap is -10 and the spring term 40 * -10 / 60 = -6.667, so the value is 10 - 16.667 *
  // 0.512917 = 1.45138. The velocity is 40 * 6.667 * 0.512917 = 136.778.
  EXPECT_NEAR(SmoothDamp(0.0f, 10.0f, velocity, 0.05f, 1.0f / 60.0f), 1.45138f, 1e-4f);
  EXPECT_NEAR(velocity, 136.778f, 1e-2f);
}

TEST(SmoothDamp, FollowsTheCriticallyDampedSpringWithoutOvershoot) {
  for (const float start : {0.0f, 20.0f}) {
    float value = start;
    float velocity = 0.0f;
    float previousGap = std::fabs(start - 10.0f);
    for (int frame = 1; frame <= 120; ++frame) {
      value = SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 120.0f);
      const float gap = std::fabs(value - 10.0f);
      EXPECT_LE(gap, previousGap);
      // The value stays on its starting side; coming from 20 it must still be above 10 at the last
      // frame.
      EXPECT_EQ(start < 10.0f, value <= 10.0f);
      previousGap = gap;
      // Frame 36 at 1/120 s is 0.3 s, the time SpringAt is asked for.
      if (frame == 36) {
        EXPECT_NEAR(value, SpringAt(start, 10.0f, 0.3f, 0.3f), 0.02f);
      }
    }
  }
  Vec3 velocity;
  Vec3 value{0, 0, 0};
  for (int frame = 0; frame < 36; ++frame) value = SmoothDamp(value, {10, -5, 0}, velocity, 0.3f, 1.0f / 120.0f);
  // Each axis covers the same share of its gap, so the scalar spring divided by its gap of 10
  // scales the whole target.
  ExpectNear(value, Vec3{10, -5, 0} * ((SpringAt(0.0f, 10.0f, 0.3f, 0.3f)) / 10.0f), 0.02f);
}

TEST(SmoothDamp, ArrivesExactlyAndHonoursTheSpeedLimit) {
  // A speed of 50 over 0.1 s would carry the value far past the gap of 0.001; it stops on the
  // target and the velocity is cleared.
  float velocity = 50.0f;
  EXPECT_EQ(SmoothDamp(9.999f, 10.0f, velocity, 0.1f, 0.1f), 10.0f);
  EXPECT_EQ(velocity, 0.0f);

  velocity = 0.0f;
  const float limited = SmoothDamp(0.0f, 100.0f, velocity, 0.5f, 0.01f, 2.0f);
  EXPECT_GT(limited, 0.0f);
  EXPECT_LT(limited, 0.1f);

  Vec3 vectorVelocity;
  const Vec3 moved = SmoothDamp(Vec3{}, {100, 0, 100}, vectorVelocity, 0.5f, 0.01f, 2.0f);
  // Unlimited, each axis would move about 0.074, which makes a length of about 0.104.
  EXPECT_LT(moved.Magnitude(), 0.1f);
  EXPECT_NEAR(moved.x, moved.z, 1e-6f);
}

TEST(SmoothDamp, AFrameTimeOfZeroNeverGivesNaN) {
  // Also at rest on the target, where dividing the arrival by the frame time would give 0 / 0.
  for (const float current : {0.0f, 10.0f, 25.0f}) {
    float velocity = current == 10.0f ? 0.0f : 3.0f;
    const float before = velocity;
    EXPECT_EQ(SmoothDamp(current, 10.0f, velocity, 0.05f, 0.0f), current == 10.0f ? 10.0f : current);
    EXPECT_FALSE(std::isnan(velocity));
    if (current != 10.0f) {
      EXPECT_EQ(velocity, before);
    }
  }
  Vec3 velocity;
  const Vec3 rest = SmoothDamp(Vec3{1, 2, 3}, {1, 2, 3}, velocity, 0.1f, 0.0f);
  EXPECT_EQ(rest, (Vec3{1, 2, 3}));
  EXPECT_FALSE(std::isnan(velocity.x));
  // With the smooth time zero as well, 2 / smoothTime has no finite value, yet the target must
  // come back.
  const float noTime = SmoothDamp(4.0f, 4.0f, velocity.y, 0.0f, 0.0f);
  EXPECT_EQ(noTime, 4.0f);
}
