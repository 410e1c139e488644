#pragma once
// A unit quaternion for rotations, under the conventions written down in MathFunctions.h.

#include <cmath>

#include "engine/math/MathFunctions.h"
#include "engine/math/Vec3.h"

namespace engine {

struct Quat {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quat Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // A rotation of `degrees` around `axis` (any length but zero).
  static Quat AngleAxis(float degrees, Vec3 axis) {
    const float length = axis.Magnitude();
    if (length == 0.0f) return Identity();
    const float half = degrees * math::Deg2Rad * 0.5f;
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
  }

  static Quat Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vec3::Up()) * AngleAxis(xDegrees, Vec3::Right()) *
           AngleAxis(zDegrees, Vec3::Forward());
  }
  static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

  // The rotation that turns +z into `forward` and +y as near to `up` as it can go. A zero forward gives
  // the identity; an up along the forward is replaced by world up, or by world forward for a vertical view.
  static Quat FacingRotation(Vec3 forward, Vec3 up = Vec3::Up());

  // The Euler angles that give this rotation, each in [0, 360).
  Vec3 EulerAngles() const {
    const float sinX = math::Clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    Vec3 radians;
    radians.x = std::asin(sinX);
    if (std::fabs(sinX) < 0.99999f) {
      radians.y = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
      radians.z = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
      // Looking straight up or down: yaw and roll turn about the same axis, so all of it goes to yaw.
      radians.y = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
      radians.z = 0.0f;
    }
    return {Wrap360(radians.x * math::Rad2Deg), Wrap360(radians.y * math::Rad2Deg),
            Wrap360(radians.z * math::Rad2Deg)};
  }

  Quat Inverse() const {
    const float n = x * x + y * y + z * z + w * w;
    if (n == 0.0f) return Identity();
    return {-x / n, -y / n, -z / n, w / n};
  }

  // Applies b first, then a.
  friend constexpr Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }

  friend constexpr Vec3 operator*(Quat q, Vec3 v) {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vec3::Cross(u, t);
  }

  friend constexpr bool operator==(Quat a, Quat b) = default;

 private:
  static float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
  }
};

inline Quat Quat::FacingRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = forward.Normalized();
  if (f == Vec3::Zero()) return Identity();
  Vec3 r = Vec3::Cross(up, f).Normalized();
  if (r == Vec3::Zero()) r = Vec3::Cross(Vec3::Up(), f).Normalized();
  if (r == Vec3::Zero()) r = Vec3::Right();
  const Vec3 u = Vec3::Cross(f, r);
  // The rotation whose matrix has the columns r, u, f.
  const float trace = r.x + u.y + f.z;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  }
  if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  }
  if (u.y > f.z) {
    const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  }
  const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
  return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

}  // namespace engine
