// Geometry and rotation formulas of Util.

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/math/SmoothDamp.h"
#include "framework/util/Util.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// pi / 180 in single precision, as the turn formulas use it.
constexpr float kDegToRad = 0.017453292f;

// Single-precision trigonometry through double, so results do not hang on the float library's own.
float Cos(float r) { return static_cast<float>(std::cos(static_cast<double>(r))); }
float Sin(float r) { return static_cast<float>(std::sin(static_cast<double>(r))); }

// Quaternions as four-vectors.
float Dot4(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
Quaternion Scale4(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
// The unit four-vector along q; shorter than 1e-5 gives zero.
Quaternion Normalized4(Quaternion q) {
  const float length = std::sqrt(Dot4(q, q));
  if (length <= Vector3::kNormalizeEpsilon) return {0.0f, 0.0f, 0.0f, 0.0f};
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace

Vector3 Util::GetRotPos(bool yAxis, Vector3 pos1, Vector3 centerPos, float angle) {
  const float r = angle * kDegToRad;
  const float cos = Cos(r);
  const float sin = Sin(r);
  const float dx = pos1.x - centerPos.x;
  if (yAxis) {
    const float dz = pos1.z - centerPos.z;
    return {centerPos.x + dx * cos - dz * sin, centerPos.y, centerPos.z + dz * cos + dx * sin};
  }
  const float dy = pos1.y - centerPos.y;
  return {centerPos.x + dx * cos - dy * sin, centerPos.y + dy * cos + dx * sin, centerPos.z};
}

Vector3 Util::PointsMiddle(Vector3 start, Vector3 end, Vector3 to, float deg, float multi) {
  const Vector3 v = end - start;
  const Vector3 w = Quaternion::AngleAxis(deg, Vector3::Cross(v, to)) * v;
  return start + w.Normalized() * v.Magnitude() * multi;
}

Vector3 Util::PointsCenter(Vector3 start, Vector3 end, Vector3 up, float multi) {
  const Vector3 v = end - start;
  const Vector3 n = Vector3::Cross(v, Vector3::Cross(up, v));
  return (start + end) / 2.0f + n.Normalized() * v.Magnitude() * multi;
}

Vector3 Util::GetBezierPoint(Vector3 start, Vector3 end, Vector3 center, float t) {
  const float u = 1.0f - t;
  return start * (u * u) + center * (2.0f * t * u) + end * (t * t);
}

Vector3 Util::GetBezierByG(Vector3 start, Vector3 end, float t) {
  t = engine::Mathf::Clamp(t, 0.0f, 1.0f);
  return GetBezierPoint(start, end, PointsCenter(start, end, Vector3::Up(), 0.5f), t);
}

Vector3 Util::NearestPointToLine(Vector3 start, Vector3 end, Vector3 pos) {
  const Vector3 d = end - start;
  const float lengthSquared = d.SqrMagnitude();
  // A segment of no length is its start (the formula would divide 0 by 0).
  if (lengthSquared == 0.0f) return start;
  const float e = Vector3::Dot(d, pos - start);
  if (e < 0.0f) return start;
  if (e > lengthSquared) return end;
  return start + d * e / lengthSquared;
}

Quaternion Util::UpForwardQuat(bool fixUp, Vector3 up, Vector3 forward) {
  const Vector3 right = Vector3::Cross(up, forward);
  if (fixUp) return Quaternion::LookRotation(forward, Vector3::Cross(forward, right));
  return Quaternion::LookRotation(Vector3::Cross(right, up), up);
}

void Util::UpLookRotationByDir(engine::SceneObject& object, Vector3 up, Vector3 forward, bool fixUp) {
  if (std::fabs(Vector3::Dot(up, forward)) != 1.0f) object.SetRotation(UpForwardQuat(fixUp, up, forward));
}

void Util::UpLookRotation(engine::SceneObject& object, Vector3 upPoint, Vector3 forwardPoint, bool fixUp) {
  const Vector3 position = object.position();
  UpLookRotationByDir(object, (upPoint - position).Normalized(), (forwardPoint - position).Normalized(), fixUp);
}

Quaternion Util::AngVelToDeriv(Quaternion Current, Vector3 AngVel) {
  const Quaternion spin{AngVel.x, AngVel.y, AngVel.z, 0.0f};
  return Scale4(spin * Current, 0.5f);
}

Vector3 Util::DerivToAngVel(Quaternion Current, Quaternion Deriv) {
  const Quaternion result = Deriv * Current.Inverse();
  return {2.0f * result.x, 2.0f * result.y, 2.0f * result.z};
}

Quaternion Util::IntegrateRotation(Quaternion Rotation, Vector3 AngularVelocity, float DeltaTime) {
  if (DeltaTime < std::numeric_limits<float>::denorm_min()) return Rotation;
  const Quaternion deriv = AngVelToDeriv(Rotation, AngularVelocity);
  return Normalized4({Rotation.x + deriv.x * DeltaTime, Rotation.y + deriv.y * DeltaTime,
                      Rotation.z + deriv.z * DeltaTime, Rotation.w + deriv.w * DeltaTime});
}

Quaternion Util::SmoothDamp(Quaternion rot, Quaternion target, Quaternion& deriv, float time) {
  const float dt = engine::Time::deltaTime();
  if (dt < std::numeric_limits<float>::denorm_min()) return rot;
  const Quaternion goal = Scale4(target, Dot4(rot, target) > 0.0f ? 1.0f : -1.0f);
  const Quaternion result = Normalized4({engine::SmoothDamp(rot.x, goal.x, deriv.x, time, dt),
                                         engine::SmoothDamp(rot.y, goal.y, deriv.y, time, dt),
                                         engine::SmoothDamp(rot.z, goal.z, deriv.z, time, dt),
                                         engine::SmoothDamp(rot.w, goal.w, deriv.w, time, dt)});
  const float lengthSquared = Dot4(result, result);
  // A zero result has no direction to take out of the velocity.
  if (lengthSquared > 0.0f) {
    const Quaternion along = Scale4(result, Dot4(deriv, result) / lengthSquared);
    deriv = {deriv.x - along.x, deriv.y - along.y, deriv.z - along.z, deriv.w - along.w};
  }
  return result;
}
