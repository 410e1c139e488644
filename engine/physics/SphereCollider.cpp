/*
 * Caches a world-space sphere and solves the ray equation against it. Changes to centre or radius
 * go through ShapeChanged, which refreshes the cache only while the collider is registered;
 * IntersectRay then works from the cached centre and radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {

const ComponentRegistrar<SphereCollider> registerSphereCollider;

void SphereCollider::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void SphereCollider::UpdateWorldShape() {
  const SceneObject& object = sceneObject();
  const Vec3 scale = object.worldScale();
  worldCenter_ = object.LocalToWorld(center_);
  // A sphere stays a sphere under uneven scale: radius 0.5 with scale (1, -3, 2) becomes 1.5.
  worldRadius_ = std::fabs(radius_) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  const Vec3 reach{worldRadius_, worldRadius_, worldRadius_};
  SetBounds(worldCenter_ - reach, worldCenter_ + reach);
}

bool SphereCollider::IntersectRay(const Ray& ray, float maxDistance, float& distance, Vec3& normal) const {
  if (worldRadius_ <= 0.0f) return false;
  const Vec3 offset = ray.origin - worldCenter_;
  const float outside = offset.SqrMagnitude() - worldRadius_ * worldRadius_;
  // Starting inside or on the surface is no hit. Past this check both roots share a sign, so t
  // below is positive.
  if (outside <= 0.0f) return false;
  const float along = Vec3::Dot(offset, ray.direction);
  if (along >= 0.0f) return false;
  const float discriminant = along * along - outside;
  if (discriminant < 0.0f) return false;
  // The smaller root is the entry point. Radius 1 with the centre 5 ahead gives outside 24, along
  // -5, discriminant 1 and t = 4.
  const float t = -along - std::sqrt(discriminant);
  if (t > maxDistance) return false;
  distance = t;
  normal = (ray.GetPoint(t) - worldCenter_) / worldRadius_;
  return true;
}

void SphereCollider::BindFields(TemplateFields& fields) {
  fields("center", center_);
  fields("radius", radius_);
  ShapeChanged();
}

}  // namespace engine
