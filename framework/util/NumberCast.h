#pragma once
// Conversions between floating point and integers that are defined for every input.

#include <cmath>
#include <cstdint>
#include <limits>

// Truncated toward zero, saturating at the int range; not-a-number gives 0.
inline std::int32_t SaturatingToInt(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMin = static_cast<double>(std::numeric_limits<std::int32_t>::min());
  constexpr double kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  if (value <= kMin) return std::numeric_limits<std::int32_t>::min();
  if (value >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

// Truncated toward zero, saturating at the 64-bit range; not-a-number gives 0.
inline std::int64_t SaturatingToLong(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exact as a double; every double below it converts.
  constexpr double kLimit = 9223372036854775808.0;
  if (value < -kLimit) return std::numeric_limits<std::int64_t>::min();
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(value);
}

// Rounded to the nearest float; beyond the float range it becomes an infinity, as IEEE rounding does.
inline float NarrowToFloat(double value) {
  // Halfway between the largest float and 2^128: from here on the nearest float is an infinity.
  constexpr double kOverflow = 340282356779733661637539395458142568448.0;
  if (value >= kOverflow) return std::numeric_limits<float>::infinity();
  if (value <= -kOverflow) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}
