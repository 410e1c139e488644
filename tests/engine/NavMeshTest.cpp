/*
 * Builds navigation meshes from small hand-made floors and checks the paths found on them, then
 * checks how NavMeshLibrary caches meshes by template name. The path tests work on geometry simple
 * enough to predict lengths and corners by hand. A floor that cannot be built gives a null mesh
 * and an error in the log, and a path that cannot be found gives false and an empty corner list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshLibrary.h"
#include "support/NavFloors.h"

namespace {

using engine::NavFloor;
using engine::NavMesh;
using engine::Vec3;

using testsupport::WalledFloor;

// The bounds are strict, so a corner exactly on the wall's face does not count as inside.
bool InsideWall(Vec3 p) { return p.x > 4.0f && p.x < 6.0f && p.z < 8.0f; }

float PathLength(const std::vector<Vec3>& corners) {
  float length = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) length += std::sqrt((corners[i] - corners[i - 1]).SqrMagnitude());
  return length;
}

class NavMeshTest : public ::testing::Test {
 protected:
  // Static state is reset on both sides of a test, so nothing arrives from an earlier one or is
  // left for a later one.
  NavMeshTest() {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  ~NavMeshTest() override { engine::StaticResets::ResetAll(); }
};

}  // namespace

TEST_F(NavMeshTest, PathGoesAroundTheObstacle) {
  const auto mesh = NavMesh::Build(WalledFloor());
  ASSERT_TRUE(mesh);
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh->CalculatePath({2, 0, 2}, {8, 0, 2}, corners));
  // Start, a corner at each side of the wall's open end, and finish.
  ASSERT_GE(corners.size(), 4u);
  EXPECT_NEAR(corners.front().x, 2, 0.01);
  EXPECT_NEAR(corners.front().z, 2, 0.01);
  EXPECT_NEAR(corners.back().x, 8, 0.01);
  EXPECT_NEAR(corners.back().z, 2, 0.01);
  // Every stretch between corners, sampled finely, keeps out of the wall and on the floor.
  for (std::size_t i = 1; i < corners.size(); ++i) {
    for (int step = 0; step <= 50; ++step) {
      const Vec3 p = corners[i - 1] + (corners[i] - corners[i - 1]) * (static_cast<float>(step) / 50.0f);
      EXPECT_FALSE(InsideWall(p)) << "segment " << i << " enters the wall at " << p.x << "," << p.z;
      EXPECT_NEAR(p.y, 0, 0.2);
    }
  }
  float farthest = 0;
  for (const Vec3& c : corners) farthest = std::max(farthest, c.z);
  EXPECT_GT(farthest, 8.0f);
  // The shortest detour climbs from z 2 to z 8, crosses the wall's 2 units and comes back down: 6
  // + 2 + 6 = 14. A shorter path would have to cut through the wall.
  EXPECT_GT(PathLength(corners), 2 * 6.0f + 2.0f);
}

TEST_F(NavMeshTest, OpenFloorGivesAStraightLine) {
  NavFloor floor;
  floor.AddRect(0, 0, 10, 10, 0);
  const auto mesh = NavMesh::Build(floor);
  ASSERT_TRUE(mesh);
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh->CalculatePath({1, 0, 1}, {9, 0, 7}, corners));
  ASSERT_EQ(corners.size(), 2u);
  // The offsets are 8 in x and 6 in z, so the straight line is 10 long.
  EXPECT_NEAR(PathLength(corners), 10.0f, 0.05f);
}

TEST_F(NavMeshTest, UnreachablePointsFailCleanly) {
  NavFloor floor;
  floor.AddRect(0, 0, 10, 10, 0);
  floor.AddRect(20, 0, 30, 10, 0);
  floor.AddObstacle({5, 0.5f, 5}, {5, 1, 5});
  const auto mesh = NavMesh::Build(floor);
  ASSERT_TRUE(mesh);
  struct Case {
    const char* what;
    Vec3 start;
    Vec3 end;
  };
  // The islands span x 0 to 10 and 20 to 30, so x 15 lies in the gap, 5 units from either. The
  // cases cover both ends of the path, because each has to be matched to the mesh.
  const Case cases[] = {
      {"to another island", {1, 0, 1}, {25, 0, 5}},
      {"from another island", {25, 0, 5}, {1, 0, 1}},
      {"target far off the floor", {1, 0, 1}, {15, 0, 5}},
      {"start far off the floor", {1, 0, 50}, {1, 0, 1}},
      {"target deep inside an obstacle", {1, 0, 1}, {5, 0, 5}},
      {"target far above the floor", {1, 0, 1}, {1, 30, 1}},
  };
  for (const Case& c : cases) {
    // Starts with a stale corner, so the check below proves that a failed search clears the list.
    std::vector<Vec3> corners{{9, 9, 9}};
    EXPECT_FALSE(mesh->CalculatePath(c.start, c.end, corners)) << c.what;
    EXPECT_TRUE(corners.empty()) << c.what;
  }
  std::vector<Vec3> corners;
  EXPECT_TRUE(mesh->CalculatePath({21, 0, 1}, {29, 0, 9}, corners)) << "each island is walkable on its own";
}

TEST_F(NavMeshTest, FloorWithoutWalkableSurfaceGivesNoMesh) {
  NavFloor empty;
  NavFloor wall;
  wall.AddTriangle({0, 0, 0}, {0, 5, 0}, {5, 0, 0});
  NavFloor steep;
  // Rises 5 over a depth of 1, a slope of about 79 degrees, where the wall above stands fully
  // upright.
  steep.AddTriangle({0, 0, 0}, {0, 5, 1}, {5, 0, 0});
  NavFloor tiny;
  tiny.AddRect(0, 0, 0.3f, 0.3f, 0);
  for (const NavFloor* floor : {&empty, &wall, &steep, &tiny}) {
    // A fresh capture for each floor, so an error logged for one cannot satisfy the check for the
    // next.
    engine::LogCapture log;
    EXPECT_EQ(NavMesh::Build(*floor), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NavMesh build failed"));
  }
}

TEST_F(NavMeshTest, LibraryBuildsEachTemplateOnce) {
  int builds = 0;
  const auto floorSource = [&builds] {
    ++builds;
    return WalledFloor();
  };
  const auto first = engine::NavMeshLibrary::ForTemplate("Factory1", floorSource);
  ASSERT_TRUE(first);
  // The source is passed again but must not be called: the mesh made by ForTemplate is reused, as
  // the build count shows below.
  engine::NavMeshLibrary::Activate("Factory1", floorSource);
  EXPECT_EQ(engine::NavMeshLibrary::Active(), first.get());
  std::vector<Vec3> corners;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(engine::NavMeshLibrary::CalculatePath({2, 0, 2}, {8, 0, 2}, corners));
  EXPECT_EQ(engine::NavMeshLibrary::ForTemplate("Factory1", floorSource), first);
  EXPECT_EQ(builds, 1);

  const auto second = engine::NavMeshLibrary::ForTemplate("Factory2", floorSource);
  // The floor has the same shape, but the name is the key, so a second mesh is built.
  EXPECT_NE(second, first);
  EXPECT_EQ(builds, 2);

  // A failed build is remembered as well, so a broken template is reported once, not on every visit.
  int brokenBuilds = 0;
  const auto brokenSource = [&brokenBuilds] {
    ++brokenBuilds;
    return NavFloor{};
  };
  EXPECT_EQ(engine::NavMeshLibrary::ForTemplate("Broken", brokenSource), nullptr);
  engine::NavMeshLibrary::Activate("Broken", brokenSource);
  EXPECT_EQ(brokenBuilds, 1);
  EXPECT_FALSE(engine::NavMeshLibrary::CalculatePath({2, 0, 2}, {8, 0, 2}, corners));
  // The corners left by the successful searches above must be gone, not passed off as a path on
  // the broken template.
  EXPECT_TRUE(corners.empty());

  engine::NavMeshLibrary::Reset();
  EXPECT_EQ(engine::NavMeshLibrary::Active(), nullptr);
  engine::NavMeshLibrary::ForTemplate("Factory1", floorSource);
  // Reset forgets the cached meshes too, so Factory1 is built again: two builds before, three now.
  EXPECT_EQ(builds, 3);
}
