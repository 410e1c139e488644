/*
 * Turns a local box into a world-space oriented box and intersects rays with it. Setters and
 * BindFields change the local values, then ShapeChanged has UpdateWorldShape rebuild the cached
 * centre, axes and extents if the collider is registered. IntersectRay reads that cache alone, so
 * it must be current before a cast.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <utility>

#include "engine/math/MathFunctions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

const ComponentRegistrar<BoxCollider> registerBoxCollider;

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

constexpr float kParallel = 1e-12f;

}  // namespace

void BoxCollider::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider::UpdateWorldShape() {
  const SceneObject& object = sceneObject();
  const Quat rotation = object.rotation();
  worldCenter_ = object.LocalToWorld(center_);
  axes_[0] = rotation * Vec3::Right();
  axes_[1] = rotation * Vec3::Up();
  axes_[2] = rotation * Vec3::Forward();
  // The axes carry rotation only, so the scale goes in here; Abs keeps the extents positive under
  // a mirrored scale.
  halfExtents_ = Abs(Vec3::Scale(size_, object.worldScale())) * 0.5f;
  // Sums each axis's share of the world directions. A unit cube turned 45 degrees about up reaches
  // 0.707 * 0.5 + 0.707 * 0.5 = 0.707 along x.
  const Vec3 reach = Abs(axes_[0]) * halfExtents_.x + Abs(axes_[1]) * halfExtents_.y + Abs(axes_[2]) * halfExtents_.z;
  SetBounds(worldCenter_ - reach, worldCenter_ + reach);
}

bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, float& distance, Vec3& normal) const {
  const Vec3 offset = ray.origin - worldCenter_;
  const float half[3] = {halfExtents_.x, halfExtents_.y, halfExtents_.z};
  float tNear = -math::Infinity;
  float tFar = math::Infinity;
  int nearAxis = -1;
  float nearSign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float origin = Vec3::Dot(offset, axes_[i]);
    const float direction = Vec3::Dot(ray.direction, axes_[i]);
    // Dividing by a near-zero direction is avoided: such a ray never crosses this pair of faces,
    // so it misses unless it already lies between them.
    if (std::fabs(direction) < kParallel) {
      if (std::fabs(origin) > half[i]) return false;
      continue;
    }
    // With half 0.5, origin -3 and direction 1, the ray enters at 2.5 and leaves at 3.5, and the
    // normal points against the axis.
    float t1 = (-half[i] - origin) / direction;
    float t2 = (half[i] - origin) / direction;
    // Entering through the face that looks back at the ray.
    const float sign = direction > 0.0f ? -1.0f : 1.0f;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tNear) {
      tNear = t1;
      nearAxis = i;
      nearSign = sign;
    }
    if (t2 < tFar) tFar = t2;
    if (tNear > tFar) return false;
  }
  // A negative tNear means the ray starts inside or past the box; nearAxis stays -1 for a zero
  // direction.
  if (nearAxis < 0 || tNear < 0.0f || tNear > maxDistance) return false;
  distance = tNear;
  normal = axes_[nearAxis] * nearSign;
  return true;
}

void BoxCollider::BindFields(TemplateFields& fields) {
  fields("center", center_);
  fields("size", size_);
  ShapeChanged();
}

}  // namespace engine
