/*
 * Walks scene objects over a small nav mesh with a wall in it and checks where they end up, how
 * they turn and what gets logged. A test sets a target with ResetTarget, then repeats advancing
 * engine time by one frame and calling MoveByNav, which returns true on arrival. The active mesh,
 * the scene and the clock are shared engine state, so the fixture resets them before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/nav/NavHelper.h"
#include "support/NavFloors.h"

namespace {

using engine::Vec3;
using Pebblekit::NavHelper;

constexpr float kFrame = 1.0f / 60.0f;

using testsupport::WalledFloor;

class NavHelperTest : public ::testing::Test {
 protected:
  // The close-by test depends on no mesh being active, so one activated by an earlier test must
  // not carry over.
  NavHelperTest() {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  ~NavHelperTest() override { engine::StaticResets::ResetAll(); }

  static void UseWalledPark() { engine::NavMeshLibrary::Activate("Walled", WalledFloor); }
  static void NextFrame() { engine::Time::Advance(kFrame); }
  static float Distance(Vec3 a, Vec3 b) { return std::sqrt((a - b).SqrMagnitude()); }
};

}  // namespace

TEST_F(NavHelperTest, WalksAroundTheWallAndArrivesOnTheTarget) {
  UseWalledPark();
  engine::SceneObject& walker = engine::SceneObject::Create("Walker");
  walker.SetPosition({2, 0, 2});
  NavHelper nav(walker);
  nav.ResetTarget({8, 0, 2});
  bool arrived = false;
  int frames = 0;
  float farthest = 0;
  // The limit of 2000 frames is about 33 seconds of game time, while the walk needs roughly 5. A
  // stuck walker therefore fails the assertion below instead of looping forever.
  while (!arrived && frames < 2000) {
    NextFrame();
    arrived = nav.MoveByNav(3.0, 0.1f, 1.0f);
    const Vec3 p = walker.position();
    // The wall fills x from 4 to 6 for z below 8. It is checked on every frame because a cut
    // corner would not show in the final position.
    EXPECT_FALSE(p.x > 4 && p.x < 6 && p.z < 8) << "in the wall at frame " << frames;
    EXPECT_EQ(p.y, 0.0f);
    farthest = std::max(farthest, p.z);
    ++frames;
  }
  ASSERT_TRUE(arrived);
  // The comparison is exact, so arrival has to put the walker on the target and not merely near
  // it.
  EXPECT_EQ(walker.position(), (Vec3{8, 0, 2}));
  EXPECT_GT(farthest, 8.0f);
  // About 15.5 m at 3 m/s.
  EXPECT_NEAR(frames * kFrame, 15.5f / 3.0f, 0.5f);
  // The last stretch, from the wall's corner (6.25, 8.25) down to the target, heads about 164 degrees.
  EXPECT_NEAR(walker.eulerAngles().y, 164.4f, 3.0f);
}

TEST_F(NavHelperTest, TargetCloseBySnapsWithoutSearchingAPath) {
  engine::SceneObject& walker = engine::SceneObject::Create("Walker");
  walker.SetPosition({1, 0.5f, 1});
  NavHelper nav(walker);
  nav.ResetTarget({1.05f, 3, 1});
  EXPECT_EQ(walker.position(), (Vec3{1, 0, 1})) << "the walker is put on the ground";
  // Capturing starts after ResetTarget, so the empty log speaks for MoveByNav alone.
  engine::LogCapture log;
  NextFrame();
  // At 1 m/s one frame covers about 0.017 m, less than the 0.05 m still to go. Arriving on this
  // first call is therefore the snap and not an ordinary step.
  EXPECT_TRUE(nav.MoveByNav(1.0, 0.1f, 1.0f));
  EXPECT_EQ(walker.position(), (Vec3{1.05f, 0, 1}));
  EXPECT_TRUE(log.Lines().empty()) << "no mesh is active, yet no path was asked for";
}

TEST_F(NavHelperTest, NoPathIsLoggedAndTriedAgainNextFrame) {
  UseWalledPark();
  engine::SceneObject& walker = engine::SceneObject::Create("Lost");
  walker.SetPosition({2, 0, 2});
  NavHelper nav(walker);
  nav.ResetTarget({40, 0, 40});
  engine::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    NextFrame();
    EXPECT_FALSE(nav.MoveByNav(3.0, 0.1f, 1.0f));
  }
  // One message per frame shows that a failed search is not taken as settled but is run again by
  // the next call.
  EXPECT_EQ(log.Count("CalculatePath Lost (2.00, 0.00, 2.00) (40.00, 0.00, 40.00) no path"), 2u);
  EXPECT_EQ(walker.position(), (Vec3{2, 0, 2}));

  // A helper built without a walker has nothing to move and must report that it has not arrived.
  NavHelper detached;
  EXPECT_FALSE(detached.MoveByNav(3.0, 0.1f, 1.0f));
}

TEST_F(NavHelperTest, NewTargetSearchesANewPathMidWalk) {
  UseWalledPark();
  engine::SceneObject& walker = engine::SceneObject::Create("Walker");
  walker.SetPosition({2, 0, 2});
  NavHelper nav(walker);
  nav.ResetTarget({8, 0, 2});
  // Half a second at 3 m/s covers 1.5 m, so the walker is still on its way up the near side of the
  // wall and the straight way home is open.
  for (int i = 0; i < 30; ++i) {
    NextFrame();
    nav.MoveByNav(3.0, 0.1f, 1.0f);
  }
  const Vec3 home{1, 0, 1};
  nav.ResetTarget(home);
  const float before = Distance(walker.position(), home);
  NextFrame();
  EXPECT_FALSE(nav.MoveByNav(3.0, 0.1f, 1.0f));
  // One frame brings the walker 3/60 = 0.05 m closer to home in a straight line. Following the old
  // path any further would increase the distance instead.
  EXPECT_NEAR(Distance(walker.position(), home), before - 3.0f * kFrame, 1e-3f);
}

TEST_F(NavHelperTest, SpeedMultiScalesStepAndTurn) {
  UseWalledPark();
  engine::SceneObject& slow = engine::SceneObject::Create("Slow");
  engine::SceneObject& fast = engine::SceneObject::Create("Fast");
  NavHelper slowNav(slow);
  NavHelper fastNav(fast);
  for (engine::SceneObject* o : {&slow, &fast}) o->SetPosition({1, 0, 5});
  slowNav.ResetTarget({3, 0, 9});
  fastNav.ResetTarget({3, 0, 9});
  for (int i = 0; i < 10; ++i) {
    NextFrame();
    slowNav.MoveByNav(2.0, 0.2f, 1.0f);
    // The two calls are meant to come to the same: speed times multiplier is 2.0 * 1 and 1.0 * 2,
    // and the turn argument over the multiplier is 0.2 / 1 and 0.4 / 2.
    fastNav.MoveByNav(1.0, 0.4f, 2.0f);
  }
  EXPECT_NEAR(Distance(slow.position(), fast.position()), 0, 1e-4f);
  EXPECT_NEAR(slow.eulerAngles().y, fast.eulerAngles().y, 1e-3f);
  // Without this check the comparison of angles would also pass if neither walker had turned at
  // all.
  EXPECT_GT(slow.eulerAngles().y, 1.0f) << "it has turned toward the target";
}
