/*
 * Measures curves in world space and checks a follower that moves along one as player.Step runs.
 * The fixture spawns a slide and a rider that is bound to it by a template reference, and counts
 * the rider's endReached reports in ends. The rider's figures rest on one sum: 3 units a second
 * for 0.5 s is 1.5 of 6 units, or 0.25 of the path per frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimFixture.h"
#include "engine/anim/Spline.h"
#include "engine/anim/SplineFollower.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "support/VectorNear.h"

namespace {

using engine::Vec3;

// A straight slide 6 long, placed at x = 10, and a rider following it at speed 3.
constexpr std::string_view kSlide = R"({"name": "Seat", "children": [
  {"name": "Slide", "position": [10, 0, 0], "components": [{"type": "engine.Spline",
    "fields": {"type": "Linear", "points": [[0, 0, 0], [0, 0, 4], [2, 0, 4]], "resolution": 4}}]},
  {"name": "Rider", "components": [{"type": "engine.SplineFollower",
    "fields": {"spline": {"ref": "Slide"}, "followSpeed": 3, "wrapMode": "Stop", "applyRotation": true}}]}]})";

class SplineTest : public animtest::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    seat = &Spawn(kSlide);
    slide = seat->Find("Slide")->GetComponent<engine::Spline>();
    rider = seat->Find("Rider")->GetComponent<engine::SplineFollower>();
    rider->endReached.Add([this] { ++ends; });
  }
  engine::SceneObject* seat = nullptr;
  engine::Spline* slide = nullptr;
  engine::SplineFollower* rider = nullptr;
  int ends = 0;
};

TEST_F(SplineTest, PolylineAndCatmullRomMeasureInWorldSpace) {
  ASSERT_TRUE(slide);
  EXPECT_EQ(slide->type(), engine::PathType::Linear);
  EXPECT_FLOAT_EQ(slide->length(), 6.0f);
  // The first leg is 4 long, so distance 5 lies 1 along the second, at x = 10 + 1. Percent 2 is
  // clamped to the end.
  testsupport::ExpectNear(slide->PointAtDistance(5.0f), Vec3{11, 0, 4}, 1e-5f);
  testsupport::ExpectNear(slide->PointAtPercent(2.0f), Vec3{12, 0, 4}, 1e-5f);
  testsupport::ExpectNear(slide->DirectionAtDistance(1.0f), Vec3{0, 0, 1}, 1e-5f);

  slide->sceneObject().SetLocalScale({2, 2, 2});
  EXPECT_FLOAT_EQ(slide->length(), 12.0f) << "sampled again after the object changed";

  engine::SceneObject& object = engine::SceneObject::Create("Curve");
  engine::Spline& curve = object.AddComponent<engine::Spline>();
  // No type is set, so this is the default, curved type. The three points are symmetric, which
  // puts percent 0.5 on the middle one.
  curve.SetPoints({{0, 0, 0}, {1, 0, 1}, {2, 0, 0}});
  testsupport::ExpectNear(curve.PointAtPercent(0.5f), Vec3{1, 0, 1}, 1e-4f);
  EXPECT_GT(curve.length(), 2.0f * std::sqrt(2.0f)) << "a curve is longer than the polyline through its points";
  curve.SetClosed(true);
  testsupport::ExpectNear(curve.PointAtPercent(1.0f), Vec3{0, 0, 0}, 1e-5f);
}

TEST_F(SplineTest, FollowerReachesTheEndAtLengthOverSpeedAndReportsItOnce) {
  ASSERT_TRUE(rider);
  EXPECT_EQ(rider->spline(), slide) << "the template reference resolves";
  Frames(3, 0.5f);
  EXPECT_DOUBLE_EQ(rider->percent(), 0.75) << "the first frame did not hold it back";
  // 0.75 of 6 is 4.5: the 4 of the first leg and 0.5 of the second, which runs along x and turns
  // the rider that way.
  testsupport::ExpectNear(rider->sceneObject().position(), Vec3{10.5f, 0, 4}, 1e-5f);
  testsupport::ExpectNear(rider->sceneObject().forward(), Vec3{1, 0, 0}, 1e-5f);
  EXPECT_EQ(ends, 0);
  Frames(1, 0.5f);
  EXPECT_DOUBLE_EQ(rider->percent(), 1.0) << "6 long at speed 3: the end after 2 s";
  EXPECT_EQ(ends, 1);
  testsupport::ExpectNear(rider->sceneObject().position(), Vec3{12, 0, 4}, 1e-5f);
  Frames(4, 0.5f);
  EXPECT_EQ(ends, 1) << "the end is reported once";

  // SetPercent moves the object at once, with no frame in between, and also arms the end report
  // again for the run below.
  rider->SetPercent(0.0);
  testsupport::ExpectNear(rider->sceneObject().position(), Vec3{10, 0, 0}, 1e-5f);
  engine::Time::SetClockRate(0.0f);
  Frames(4, 0.5f);
  EXPECT_DOUBLE_EQ(rider->percent(), 0.0) << "frozen at time scale 0";
  engine::Time::SetClockRate(1.0f);
  Frames(4, 0.5f);
  EXPECT_EQ(ends, 2) << "a new run reports its own end";
}

TEST_F(SplineTest, FollowerLoopsDropsItsCurveAndStopsWhenDisabled) {
  rider->SetWrapMode(engine::SplineWrapMode::Loop);
  // Five frames make 1.25 laps: one end passed, then 0.25 into the next lap.
  Frames(5, 0.5f);
  EXPECT_EQ(ends, 1) << "one report per lap";
  EXPECT_DOUBLE_EQ(rider->percent(), 0.25);

  rider->SetSpline(nullptr);
  rider->SetPercent(0.0);
  const Vec3 before = rider->sceneObject().position();
  Frames(2, 0.5f);
  EXPECT_EQ(rider->sceneObject().position(), before) << "without a curve nothing moves";

  rider->SetSpline(slide);
  rider->SetEnabled(false);
  Frames(2, 0.5f);
  EXPECT_DOUBLE_EQ(rider->percent(), 0.0) << "a disabled follower stands";
  rider->SetEnabled(true);
  slide->sceneObject().Destroy();
  Frames(2, 0.5f);
  EXPECT_EQ(rider->spline(), nullptr) << "a destroyed curve is gone";
}

// Both handlers run within the same step, so the jump from 0.0 to 0.25 places the follower's move
// between the two phases.
TEST_F(SplineTest, FollowersMoveInTheTweenPhase) {
  std::vector<double> seen;
  player.AddPhaseHandler(engine::FramePhase::LateTick, [&] { seen.push_back(rider->percent()); });
  player.AddPhaseHandler(engine::FramePhase::Render, [&] { seen.push_back(rider->percent()); });
  player.Step(0.5f);
  EXPECT_EQ(seen, (std::vector<double>{0.0, 0.25})) << "after the late updates, before the render";
}

}  // namespace

namespace {

// The reset frees the fixture's objects, so seat, slide and rider must not be used from here on.
// The step after it would reach the freed rider if that were still registered.
TEST_F(SplineTest, FollowerFreedWithTheSceneIsNeverCalled) {
  engine::Scene::Reset();
  player.Step(0.5f);
  engine::SceneObject& object = engine::SceneObject::Create("Again");
  engine::SplineFollower& follower = object.AddComponent<engine::SplineFollower>();
  engine::Spline& line = engine::SceneObject::Create("Line").AddComponent<engine::Spline>();
  line.SetType(engine::PathType::Linear);
  line.SetPoints({{0, 0, 0}, {0, 0, 2}});
  follower.SetApplyRotation(false);
  follower.SetSpline(&line);
  player.Step(0.5f);
  EXPECT_DOUBLE_EQ(follower.percent(), 0.25) << "the registry lives on after the reset";
}

}  // namespace
