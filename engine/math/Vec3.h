#pragma once
// A 3-component single-precision vector.

#include <cmath>

#include "engine/math/MathFunctions.h"

namespace engine {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vec3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vec3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vec3 Forward() { return {0.0f, 0.0f, 1.0f}; }

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
  constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
  constexpr Vec3& operator*=(float s) { return *this = *this * s; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // The unit vector along this one; vectors shorter than 1e-5 give the zero vector.
  Vec3 Normalized() const {
    const float length = Magnitude();
    return length > kNormalizeEpsilon ? *this / length : Zero();
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }

  // Component-wise product.
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // The angle between two directions in degrees, [0, 180]; 0 when either has no length.
  static float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < 1e-15f) return 0.0f;
    return std::acos(math::Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * math::Rad2Deg;
  }
  // Angle() with the sign of the turn about `axis` (positive clockwise seen from the axis' tip, so
  // forward to right about up is +90).
  static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0.0f ? -Angle(from, to) : Angle(from, to);
  }
  // A step from current toward target of at most maxDistanceDelta, never past it.
  static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    const Vec3 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + toTarget * (maxDistanceDelta / std::sqrt(sqrDistance));
  }

  static constexpr float kNormalizeEpsilon = 1e-5f;
};

}  // namespace engine
