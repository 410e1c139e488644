#pragma once
// Component-wise closeness of vectors, for tests of geometry.

#include <gtest/gtest.h>

#include "engine/math/Vec3.h"

namespace testsupport {

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace testsupport
