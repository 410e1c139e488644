#pragma once
// A unit quaternion for rotations. Euler angles are in degrees and apply z first, then x, then y
// (roll, pitch, yaw), with y up, x right and z forward.

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // A rotation of `degrees` around `axis` (any length but zero).
  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    const float length = axis.Magnitude();
    if (length == 0.0f) return Identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
  }

  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
           AngleAxis(zDegrees, Vector3::Forward());
  }
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

  // The Euler angles that give this rotation, each in [0, 360).
  Vector3 EulerAngles() const {
    const float sinX = Mathf::Clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    Vector3 radians;
    radians.x = std::asin(sinX);
    if (std::fabs(sinX) < 0.99999f) {
      radians.y = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
      radians.z = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
      // Looking straight up or down: yaw and roll turn about the same axis, so all of it goes to yaw.
      radians.y = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
      radians.z = 0.0f;
    }
    return {Wrap360(radians.x * Mathf::Rad2Deg), Wrap360(radians.y * Mathf::Rad2Deg),
            Wrap360(radians.z * Mathf::Rad2Deg)};
  }

  Quaternion Inverse() const {
    const float n = x * x + y * y + z * z + w * w;
    if (n == 0.0f) return Identity();
    return {-x / n, -y / n, -z / n, w / n};
  }

  // Applies b first, then a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }

  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }

  friend constexpr bool operator==(Quaternion a, Quaternion b) = default;

 private:
  static float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
  }
};

}  // namespace engine
