/*
 * Moves a walker over a small walled floor, one simulated frame at a time, and checks its route,
 * its logged failures, its turning and its arrival. The tests advance engine::Time themselves and
 * then call the motion, so a count of frames converts directly into seconds. Static engine state
 * is reset before the walker is made and again after the test, and the nav floor is activated
 * between the two.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshLibrary.h"
#include "engine/scene/SceneObject.h"
#include "park/agents/AgentMotion.h"
#include "support/NavFloors.h"

using engine::Vec3;
using Tidewell::AgentMotion;

namespace {

constexpr float kFrame = 0.05f;

class AgentMotionTest : public ::testing::Test {
 protected:
  AgentMotionTest() {
    engine::NavMeshLibrary::Activate("Walled", testsupport::WalledFloor);
    walker.SetPosition({2, 0, 2});
  }
  // Runs as the initialiser of the walker member, ahead of the constructor body, so the reset
  // cannot undo the nav floor that the body activates.
  static engine::SceneObject& MakeWalker() {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
    return engine::SceneObject::Create("Walker");
  }
  ~AgentMotionTest() override { engine::StaticResets::ResetAll(); }

  // Made after the reset, which would take it down again.
  engine::SceneObject& walker = MakeWalker();
  AgentMotion motion;
};

}  // namespace

TEST_F(AgentMotionTest, NavigationWalkGoesRoundTheWallAndStandsOnTheLastCorner) {
  const Vec3 target{8, 0, 2};
  int frames = 0;
  bool arrived = false;
  while (!arrived && frames < 2000) {
    engine::Time::Advance(kFrame);
    arrived = motion.MoveByNav(walker, target, 3.0f * kFrame, 1.0f, AgentMotion::Aim::Horizontal);
    const Vec3 p = walker.position();
    EXPECT_FALSE(p.x > 4 && p.x < 6 && p.z < 8) << "in the wall at frame " << frames;
    ++frames;
  }
  ASSERT_TRUE(arrived);
  EXPECT_NEAR(walker.position().x, 8.0f, 0.02f);
  EXPECT_NEAR(walker.position().z, 2.0f, 0.02f);
  // 15.5 units at 3 units per second take about 5.17 s, or 103 frames. The straight line is 6
  // units and would take 2 s, far outside the tolerance.
  EXPECT_NEAR(frames * kFrame, 15.5f / 3.0f, 0.6f);
  // Standing there, the next walk to the same point arrives without a path.
  EXPECT_TRUE(motion.MoveByNav(walker, walker.position(), 1.0f, 1.0f, AgentMotion::Aim::Horizontal));
}

TEST_F(AgentMotionTest, AMissingPathIsLoggedEveryFrameAndTheWalkerWaits) {
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    engine::Time::Advance(kFrame);
    EXPECT_FALSE(motion.MoveByNav(walker, {50, 0, 50}, 1.0f, 1.0f, AgentMotion::Aim::Horizontal));
  }
  EXPECT_EQ(log.Count("no path"), 3u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "CalculatePath Walker (2.00, 0.00, 2.00) (50.00, 0.00, 50.00) no path"));
  EXPECT_EQ(walker.position(), (Vec3{2, 0, 2}));
}

TEST_F(AgentMotionTest, TurnsSmoothlyAndKeepsItsHeadingWhenTimeStands) {
  engine::Time::Advance(kFrame);
  motion.SetOrientation(walker, {3, 5, 2}, 1.0f);
  const float turned = walker.eulerAngles().y;
  EXPECT_GT(turned, 0.0f);
  EXPECT_LT(turned, 90.0f) << "a damped turn, not a snap";
  motion.SetOrientation(walker, {2, 3, 2}, 1.0f);
  EXPECT_FLOAT_EQ(walker.eulerAngles().y, turned) << "a point straight above gives no heading";
  // The next target lies on the opposite side, so a turn made without elapsed time would show as a
  // changed yaw.
  engine::Time::SetClockRate(0.0f);
  engine::Time::Advance(kFrame);
  motion.SetOrientation(walker, {1, 0, 2}, 1.0f);
  EXPECT_FLOAT_EQ(walker.eulerAngles().y, turned) << "time scale 0";
}

TEST_F(AgentMotionTest, StraightWalkAimsAtTheEndPointOnlyOnceTheMiddleIsReached) {
  motion.BeginDirectMove({2, 0, 4}, {4, 0, 4});
  int frames = 0;
  bool arrived = false;
  while (!arrived && frames < 100) {
    engine::Time::Advance(kFrame);
    arrived = motion.StepDirectMove(walker, 0.5f, 0.1f, 1.0f);
    // Start and middle share x = 2, so the first leg must leave x exactly unchanged. The limit of
    // 3.9 stops the check just short of the middle at z = 4, where the walk turns towards x = 4.
    if (!arrived && walker.position().z < 3.9f) {
      EXPECT_EQ(walker.position().x, 2.0f) << "still on the way up";
    }
    ++frames;
  }
  ASSERT_TRUE(arrived);
  EXPECT_EQ(walker.position(), (Vec3{4, 0, 4}));
  EXPECT_EQ(frames, 8) << "4 steps to the middle, 4 to the end";
}
