// Geometry and rotation formulas of Util.

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/math/MathFunctions.h"
#include "engine/math/SmoothDamp.h"
#include "framework/util/Util.h"

namespace {

using engine::Quat;
using engine::Vec3;

// Single-precision trigonometry through double, so results do not hang on the float library's own.
float Cos(float r) { return static_cast<float>(std::cos(static_cast<double>(r))); }
float Sin(float r) { return static_cast<float>(std::sin(static_cast<double>(r))); }

// Quats as four-vectors.
float Dot4(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
Quat Scale4(Quat q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
// The unit four-vector along q; shorter than 1e-5 gives zero.
Quat Normalized4(Quat q) {
  const float length = std::sqrt(Dot4(q, q));
  if (length <= Vec3::kNormalizeEpsilon) return {0.0f, 0.0f, 0.0f, 0.0f};
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace

Vec3 Util::GetRotPos(bool yAxis, Vec3 pos1, Vec3 centerPos, float angle) {
  const float r = angle * engine::math::Deg2Rad;
  const float cos = Cos(r);
  const float sin = Sin(r);
  const float dx = pos1.x - centerPos.x;
  if (yAxis) {
    const float dz = pos1.z - centerPos.z;
    // A positive angle turns +x toward +z: at 90 degrees an offset of (1, 0, 0) becomes (0, 0, 1).
    // In the z axis case below it turns +x toward +y.
    return {centerPos.x + dx * cos - dz * sin, centerPos.y, centerPos.z + dz * cos + dx * sin};
  }
  const float dy = pos1.y - centerPos.y;
  return {centerPos.x + dx * cos - dy * sin, centerPos.y + dy * cos + dx * sin, centerPos.z};
}

Vec3 Util::PointsMiddle(Vec3 start, Vec3 end, Vec3 to, float deg, float multi) {
  const Vec3 v = end - start;
  // The axis is perpendicular to both v and to, so the turned w stays in their plane. It needs the
  // two not to be parallel, or the cross product is zero.
  const Vec3 w = Quat::AngleAxis(deg, Vec3::Cross(v, to)) * v;
  return start + w.Normalized() * v.Magnitude() * multi;
}

Vec3 Util::PointsCenter(Vec3 start, Vec3 end, Vec3 up, float multi) {
  const Vec3 v = end - start;
  // This double cross product is the part of up perpendicular to v, scaled by v's squared length.
  // For v = (2, 0, 0) and up = (0, 1, 0) it is (0, 4, 0), and multi 0.5 then lifts the midpoint by
  // 1.
  const Vec3 n = Vec3::Cross(v, Vec3::Cross(up, v));
  return (start + end) / 2.0f + n.Normalized() * v.Magnitude() * multi;
}

Vec3 Util::GetBezierPoint(Vec3 start, Vec3 end, Vec3 center, float t) {
  // The three weights add up to 1: t = 0 gives start, t = 1 gives end, and t = 0.5 takes a quarter
  // of each end and half of center, so the curve bends toward center without reaching it.
  const float u = 1.0f - t;
  return start * (u * u) + center * (2.0f * t * u) + end * (t * t);
}

Vec3 Util::GetBezierByG(Vec3 start, Vec3 end, float t) {
  t = engine::math::Clamp(t, 0.0f, 1.0f);
  // The arc peaks at half the control point's height: for a level span of 8 the control point is 4
  // up and the middle of the arc 2 up.
  return GetBezierPoint(start, end, PointsCenter(start, end, Vec3::Up(), 0.5f), t);
}

Vec3 Util::NearestPointToLine(Vec3 start, Vec3 end, Vec3 pos) {
  const Vec3 d = end - start;
  const float lengthSquared = d.SqrMagnitude();
  // A segment of no length is its start (the formula would divide 0 by 0).
  if (lengthSquared == 0.0f) return start;
  // This is the position along d times the squared length, so both ends are tested without
  // dividing. For d = (4, 0, 0) and pos - start = (1, 3, 0), e is 4 of 16, giving a quarter of the
  // way.
  const float e = Vec3::Dot(d, pos - start);
  if (e < 0.0f) return start;
  if (e > lengthSquared) return end;
  return start + d * e / lengthSquared;
}

Quat Util::UpForwardQuat(bool fixUp, Vec3 up, Vec3 forward) {
  const Vec3 right = Vec3::Cross(up, forward);
  // Crossing forward with right leaves the part of up perpendicular to forward; the other branch
  // straightens forward against up instead.
  if (fixUp) return Quat::FacingRotation(forward, Vec3::Cross(forward, right));
  return Quat::FacingRotation(Vec3::Cross(right, up), up);
}

void Util::UpLookRotationByDir(engine::SceneObject& object, Vec3 up, Vec3 forward, bool fixUp) {
  // The dot product is read as a cosine, so both vectors must have unit length. At exactly 1 or -1
  // they span no right axis, and the object keeps its rotation.
  if (std::fabs(Vec3::Dot(up, forward)) != 1.0f) object.SetRotation(UpForwardQuat(fixUp, up, forward));
}

void Util::UpLookRotation(engine::SceneObject& object, Vec3 upPoint, Vec3 forwardPoint, bool fixUp) {
  const Vec3 position = object.position();
  UpLookRotationByDir(object, (upPoint - position).Normalized(), (forwardPoint - position).Normalized(), fixUp);
}

Quat Util::AngVelToDeriv(Quat Current, Vec3 AngVel) {
  const Quat spin{AngVel.x, AngVel.y, AngVel.z, 0.0f};
  // The derivative is half of spin times Current; with spin on the left, AngVel is in world axes.
  return Scale4(spin * Current, 0.5f);
}

Vec3 Util::DerivToAngVel(Quat Current, Quat Deriv) {
  // Undoes AngVelToDeriv: multiplying by the inverse cancels Current and leaves half the angular
  // velocity in x, y and z, hence the doubling.
  const Quat result = Deriv * Current.Inverse();
  return {2.0f * result.x, 2.0f * result.y, 2.0f * result.z};
}

Quat Util::IntegrateRotation(Quat Rotation, Vec3 AngularVelocity, float DeltaTime) {
  // denorm_min is the smallest positive float, so this catches zero and negative steps.
  if (DeltaTime < std::numeric_limits<float>::denorm_min()) return Rotation;
  const Quat deriv = AngVelToDeriv(Rotation, AngularVelocity);
  // A straight step along the derivative leaves the unit sphere, so the sum is scaled back to unit
  // length.
  return Normalized4({Rotation.x + deriv.x * DeltaTime, Rotation.y + deriv.y * DeltaTime,
                      Rotation.z + deriv.z * DeltaTime, Rotation.w + deriv.w * DeltaTime});
}

Quat Util::SmoothDamp(Quat rot, Quat target, Quat& deriv, float time) {
  const float dt = engine::Time::frameDelta();
  if (dt < std::numeric_limits<float>::denorm_min()) return rot;
  // q and -q are the same rotation; taking the sign on rot's side makes the easing go the short
  // way round.
  const Quat goal = Scale4(target, Dot4(rot, target) > 0.0f ? 1.0f : -1.0f);
  // Each component is eased on its own with its own velocity, so the caller must pass the same
  // deriv again on the next frame.
  const Quat result = Normalized4({engine::SmoothDamp(rot.x, goal.x, deriv.x, time, dt),
                                         engine::SmoothDamp(rot.y, goal.y, deriv.y, time, dt),
                                         engine::SmoothDamp(rot.z, goal.z, deriv.z, time, dt),
                                         engine::SmoothDamp(rot.w, goal.w, deriv.w, time, dt)});
  const float lengthSquared = Dot4(result, result);
  // A zero result has no direction to take out of the velocity.
  if (lengthSquared > 0.0f) {
    // Only velocity that turns the rotation is kept, not the part that changes its length: with
    // result (0, 0, 0, 1), a deriv of (0, 0, 0.2, 0.3) becomes (0, 0, 0.2, 0).
    const Quat along = Scale4(result, Dot4(deriv, result) / lengthSquared);
    deriv = {deriv.x - along.x, deriv.y - along.y, deriv.z - along.z, deriv.w - along.w};
  }
  return result;
}
