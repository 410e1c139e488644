/*
 * Checks that a SampledPath comes out the same by different routes: resampled in place or built
 * new, and given a separate start or the start as first knot. ExpectSamePath compares the sampled
 * points and the length, so state left over from an earlier path would show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/SampledPath.h"
#include "support/VectorNear.h"

namespace {

using engine::PathType;
using engine::SampledPath;
using engine::Vec3;

void ExpectSamePath(const SampledPath& a, const SampledPath& b) {
  // The sizes must match first, because the loop indexes both paths by the count of the first.
  ASSERT_EQ(a.points().size(), b.points().size());
  for (std::size_t i = 0; i < a.points().size(); ++i) testsupport::ExpectNear(a.points()[i], b.points()[i], 1e-5f);
  EXPECT_FLOAT_EQ(a.length(), b.length());
}

TEST(SampledPath, ResamplingInPlaceGivesThePathMadeAfresh) {
  const std::vector<Vec3> square = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
  const std::vector<Vec3> line = {{1, 0, 0}, {1, 2, 0}};
  struct Case {
    PathType type;
    bool closed;
    // Zero means the length is not checked, as for the curves. With sides of 4, the open square
    // measures 12 and the closed one 16.
    float length;  // of the square
  };
  for (const Case c : {Case{PathType::Linear, false, 12.0f}, Case{PathType::Linear, true, 16.0f},
                       Case{PathType::CatmullRom, false, 0.0f}, Case{PathType::CatmullRom, true, 0.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.type) * 2 + (c.closed ? 1 : 0));
    const SampledPath fresh(square, c.type, 5, c.closed);
    if (c.length > 0.0f) {
      EXPECT_FLOAT_EQ(fresh.length(), c.length);
    }
    // A closed path ends where it began.
    if (c.closed) testsupport::ExpectNear(fresh.points().back(), square.front(), 1e-5f);
    // The old path differs in knots, type and sample setting, so Resample has to replace all of
    // them.
    SampledPath reused(line, PathType::CatmullRom, 9);
    reused.Resample(square, c.type, 5, c.closed);
    ExpectSamePath(reused, fresh);
  }
}

TEST(SampledPath, APathFromAStartRunsOnThroughItsKnots) {
  const Vec3 start{0, 0, 0};
  const std::vector<Vec3> knots = {{2, 1, 0}, {3, 3, 0}, {6, 3, 0}};
  const std::vector<Vec3> all = {start, knots[0], knots[1], knots[2]};
  ExpectSamePath(SampledPath(start, knots, PathType::CatmullRom, 10), SampledPath(all, PathType::CatmullRom, 10));
  // With no knots past the start it is a point.
  const SampledPath point(start, {}, PathType::Linear, 10);
  EXPECT_EQ(point.points().size(), 1u);
  EXPECT_FLOAT_EQ(point.length(), 0.0f);
}

}  // namespace
