/*
 * Tests tweens that move, scale, rotate and shake scene objects or lead them along a path. Each
 * test creates objects, starts tweens on them and steps the fixture's player, whose frames advance
 * the tweens. Where a value midway is checked the ease is linear, so progress is simply steps
 * times step length over duration: five frames of 0.1 are half of a one-second tween.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

class TransformTweenTest : public scenetest::SceneTest {
 protected:
  void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) player.Step(dt);
  }
};

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TransformTweenTest, MovesInLocalAndWorldSpaceFromThePlayersTweenPhase) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
  SceneObject& local = SceneObject::Create("local", &parent);
  SceneObject& world = SceneObject::Create("world", &parent);
  engine::Tweens::LocalMove(local, {0.0f, 2.0f, 0.0f}, 1.0f).WithEase(engine::Ease::Linear);
  // The parent puts this object at world x 10, so halfway to the origin is 5. At the end, world 0
  // under that parent is local x -10.
  engine::Tweens::Move(world, {0.0f, 0.0f, 0.0f}, 1.0f).WithEase(engine::Ease::Linear);
  Frames(5);
  ExpectNear(local.localPosition(), {0.0f, 1.0f, 0.0f});
  ExpectNear(world.position(), {5.0f, 0.0f, 0.0f});
  Frames(5);
  ExpectNear(local.localPosition(), {0.0f, 2.0f, 0.0f});
  ExpectNear(world.localPosition(), {-10.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweenTest, ScaleAndSingleAxisMove) {
  SceneObject& object = SceneObject::Create("o");
  object.SetLocalPosition({-750.0f, 3.0f, 0.0f});
  engine::Tweens::Scale(object, 0.0f, 0.3f);
  engine::Tweens::LocalMoveX(object, 0.0f, 0.5f);
  // Six frames outlast both tweens, of 0.3 and 0.5 seconds, so the ease does not matter. Only x is
  // driven, and y stays at 3.
  Frames(6);
  ExpectNear(object.localScale(), Vec3::Zero());
  ExpectNear(object.localPosition(), {0.0f, 3.0f, 0.0f});
}

TEST_F(TransformTweenTest, RotationsTheShortWayOrBeyondAFullTurn) {
  SceneObject& shortWay = SceneObject::Create("short");
  shortWay.SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
  // From 350 to 10 the short way is 20 degrees up through 360, which puts the halfway point at 0.
  // The long way round would be at 180.
  engine::Tweens::LocalRotate(shortWay, {0.0f, 10.0f, 0.0f}, 1.0f).WithEase(engine::Ease::Linear);
  SceneObject& wheel = SceneObject::Create("wheel");
  // A turn by an amount keeps its full turns: a quarter of 1170 degrees is 292.5 after 0.5
  // seconds, and the end lies three turns on, at 90.
  engine::Tweens::LocalRotateBy(wheel, {0.0f, 0.0f, 1080.0f + 90.0f}, 2.0f).WithEase(engine::Ease::Linear);
  Frames(5);
  const float y = shortWay.localEulerAngles().y;
  // Rounding may leave the angle just under 360, so it is folded around zero first: 359.995 counts
  // as -0.005.
  EXPECT_NEAR(y < 180.0f ? y : y - 360.0f, 0.0f, 1e-2f);
  EXPECT_NEAR(wheel.localEulerAngles().z, std::fmod(585.0f / 2.0f, 360.0f), 1e-2f);
  Frames(15);
  EXPECT_NEAR(shortWay.localEulerAngles().y, 10.0f, 1e-2f);
  EXPECT_NEAR(wheel.localEulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(TransformTweenTest, EndlessTurntableContinuesEachLoop) {
  SceneObject& table = SceneObject::Create("table");
  // The short way to 360 would be no movement at all, so the mode has to keep the full turn.
  // Incremental starts each loop where the last one ended: 1.5 loops give 540 degrees and 2.5 give
  // 900, both read as 180.
  engine::Tweens::LocalRotate(table, {0.0f, 360.0f, 0.0f}, 1.0f, engine::RotateMode::FastBeyond360)
      .WithEase(engine::Ease::Linear)
      .WithLoops(-1, engine::LoopType::Incremental);
  Frames(15);
  EXPECT_NEAR(table.localEulerAngles().y, 180.0f, 1e-2f);
  Frames(10);
  EXPECT_NEAR(table.localEulerAngles().y, 180.0f, 1e-2f);
  EXPECT_EQ(engine::Tweens::CountOf(&table), 1u);
}

TEST_F(TransformTweenTest, PathsPassTheirWaypointsAndEndOnTheLast) {
  SceneObject& linear = SceneObject::Create("linear");
  engine::Tweens::Path(linear, {{1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}, 1.0f, engine::PathType::Linear)
      .WithEase(engine::Ease::Linear);
  SceneObject& curve = SceneObject::Create("curve");
  const Vec3 middle{2.0f, 1.0f, 0.0f};
  const Vec3 end{4.0f, 0.0f, 0.0f};
  engine::Tweens::Path(curve, {middle, end}, 1.0f).WithEase(engine::Ease::Linear);
  // The curve need not reach middle at a known step, so the closest sample is kept.
  float nearestToMiddle = 1e9f;
  for (int i = 0; i < 100; ++i) {
    player.Step(0.01f);
    // Fifty steps have run when i is 49. Both legs are 1 long, so half the time ends exactly at
    // the first waypoint.
    if (i == 49) ExpectNear(linear.position(), {1.0f, 0.0f, 0.0f}, 1e-3f);
    nearestToMiddle = std::min(nearestToMiddle, (curve.position() - middle).Magnitude());
    EXPECT_LT(curve.position().y, 1.3f);
  }
  EXPECT_LT(nearestToMiddle, 0.05f);
  ExpectNear(linear.position(), {1.0f, 1.0f, 0.0f});
  ExpectNear(curve.position(), end);
}

TEST_F(TransformTweenTest, ShakeStaysWithinStrengthAndReturnsHome) {
  SceneObject& follow = SceneObject::Create("follow");
  const Vec3 home{1.0f, 2.0f, 3.0f};
  follow.SetLocalPosition(home);
  engine::Tweens::ShakePosition(follow, 1.0f, 0.5f);
  float farthest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    player.Step(1.0f / 60.0f);
    const float away = (follow.localPosition() - home).Magnitude();
    EXPECT_LE(away, 0.5f + 1e-4f);
    farthest = std::max(farthest, away);
  }
  // Without this lower bound, an object that never moved would pass too.
  EXPECT_GT(farthest, 0.2f);
  ExpectNear(follow.localPosition(), home);
}

TEST_F(TransformTweenTest, DestroyedObjectEndsItsTweens) {
  SceneObject& object = SceneObject::Create("gone");
  bool completed = false;
  engine::TweenHandle handle =
      engine::Tweens::LocalMove(object, {5.0f, 0.0f, 0.0f}, 1.0f).WhenDone([&] { completed = true; });
  Frames(2);
  object.Destroy();
  // Two more seconds would have finished the tween, so completed staying false shows that it was
  // dropped.
  Frames(20);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_FALSE(completed);
}

}  // namespace
