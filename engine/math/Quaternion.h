#pragma once
// A unit quaternion for rotations, under the conventions written down in Mathf.h.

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

  // The rotation that turns +z into `forward` and +y as near to `up` as it can go. A zero forward gives
  // the identity; an up along the forward is replaced by world up, or by world forward for a vertical view.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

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

inline Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r == Vector3::Zero()) r = Vector3::Cross(Vector3::Up(), f).Normalized();
  if (r == Vector3::Zero()) r = Vector3::Right();
  const Vector3 u = Vector3::Cross(f, r);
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
