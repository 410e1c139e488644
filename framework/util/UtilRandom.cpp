// Random draws and small arithmetic of Util.

#include <cmath>
#include <limits>

#include "framework/util/Util.h"

std::int32_t Util::RangeWithMax(std::int32_t min, std::int32_t max) {
  // max + 1 would overflow: draw one lower and shift, which gives the same spread.
  if (max == std::numeric_limits<std::int32_t>::max() && min > std::numeric_limits<std::int32_t>::min()) {
    return engine::Random::Range(min - 1, max) + 1;
  }
  return engine::Random::Range(min, max == std::numeric_limits<std::int32_t>::max() ? max : max + 1);
}

engine::Vec3 Util::RandomLevelSpeed(float speedMin, float speedMax) {
  // A uniform point inside the unit circle, by rejection from the square around it.
  float x = 0.0f;
  float y = 0.0f;
  do {
    x = engine::Random::Range(-1.0f, 1.0f);
    y = engine::Random::Range(-1.0f, 1.0f);
  } while (x * x + y * y > 1.0f);
  const float speed = engine::Random::Range(speedMin, speedMax);
  return {x * speed, 0.0f, y * speed};
}

bool Util::ApproximatelyAngle(float a, float b, float min) { return std::fabs(a - b) < min; }
