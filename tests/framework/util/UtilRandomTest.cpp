/*
 * Checks the random and simple arithmetic helpers of Util. The random tests seed the shared engine
 * generator first, so their draws repeat from run to run, and then check properties such as range,
 * membership and distinctness rather than particular values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "framework/util/Util.h"

TEST(UtilRandom, RangeWithMaxIncludesBothEnds) {
  engine::Random::Seed(2199032);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(Util::RangeWithMax(1, 3));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Util::RangeWithMax(5, 5), 5);
  // An exclusive upper bound formed as max + 1 would overflow an int here.
  constexpr int kMax = std::numeric_limits<int>::max();
  for (int i = 0; i < 50; ++i) {
    const int v = Util::RangeWithMax(kMax - 1, kMax);
    EXPECT_TRUE(v == kMax - 1 || v == kMax) << v;
  }
}

TEST(UtilRandom, PickAndTake) {
  engine::Random::Seed(7);
  // An empty list gives the zero value of its element type: 0, or a null pointer below.
  EXPECT_EQ(Util::RandomPick(std::vector<int>{}), 0);
  EXPECT_EQ(Util::RandomPick(std::vector<const char*>{}), nullptr);
  const std::vector<int> source{10, 20, 30, 40, 50};
  for (int i = 0; i < 20; ++i) EXPECT_NE(std::ranges::find(source, Util::RandomPick(source)), source.end());

  EXPECT_TRUE(Util::RandomTake(std::vector<int>{}, 3).empty());
  EXPECT_TRUE(Util::RandomTake(source, 0).empty());
  // Asking for more than there is gives each element once; sorting removes the random order to
  // show it.
  std::vector<int> all = Util::RandomTake(source, 10);
  ASSERT_EQ(all.size(), source.size());
  std::vector<int> sorted = all;
  std::ranges::sort(sorted);
  EXPECT_EQ(sorted, source);
  const std::vector<int> two = Util::RandomTake(source, 2);
  ASSERT_EQ(two.size(), 2u);
  // The source has no duplicates, so unequal values mean that two different positions were taken.
  EXPECT_NE(two[0], two[1]);

  // The same seed gives the same draw.
  engine::Random::Seed(11);
  const std::vector<int> first = Util::RandomTake(source, 5);
  engine::Random::Seed(11);
  EXPECT_EQ(Util::RandomTake(source, 5), first);
}

TEST(UtilRandom, LevelSpeedLiesInTheGroundPlane) {
  engine::Random::Seed(3);
  for (int i = 0; i < 100; ++i) {
    const engine::Vec3 v = Util::RandomLevelSpeed(2.0f, 3.0f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_LE(v.x * v.x + v.z * v.z, 9.0f + 1e-4f);
  }
}

TEST(UtilArithmetic, SelectAndApproximately) {
  // Compared by signed value, not by size: -4 is larger in magnitude yet loses.
  EXPECT_EQ(Util::SelectMax(3, -4), 3);
  EXPECT_EQ(Util::SelectMin(3, -4), -4);
  EXPECT_TRUE(Util::ApproximatelyAngle(10.0f, 10.4f, 0.5f));
  // A difference equal to the tolerance is already too far.
  EXPECT_FALSE(Util::ApproximatelyAngle(10.0f, 10.5f, 0.5f));
}
