#pragma once
// Single-precision constants and helpers shared by the math types.
//
// The engine's conventions, relied on by every transform, camera and actor:
// - Coordinates are left-handed: x right, y up, z forward. A camera with no rotation looks along +z with
//   +y up and +x to its right; screen pixels run from (0, 0) at the bottom left to (width, height).
// - Angles are degrees at every interface; radians appear only inside the trigonometry.
// - A positive angle about an axis turns clockwise as seen from the axis' tip looking back at the origin:
//   yaw +90 (about y) turns forward into right, pitch +90 (about x) turns forward into down, roll +90
//   (about z) turns right into up. So a camera pitched +60 looks down at the ground ahead of it.
// - Euler angles (x pitch, y yaw, z roll) apply roll first, then pitch, then yaw, each about the fixed
//   world axes: Euler(x, y, z) = yaw(y) * pitch(x) * roll(z).
// - Angles read back from a rotation lie in [0, 360) each, with the pitch from [-90, 90]: Euler(-30, 0, 0)
//   reads back as (330, 0, 0) and Euler(120, 0, 0) as (60, 180, 180). Looking straight up or down the roll
//   reads 0 and the yaw takes the whole turn about the vertical.
// - Quats are (x, y, z, w) with w the scalar part; a * b applies b first, then a.

#include <cmath>
#include <limits>

namespace engine::math {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

// The shortest turn from `current` to `target`, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  const float difference = target - current;
  float delta = difference - std::floor(difference / 360.0f) * 360.0f;
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

}  // namespace engine::math
