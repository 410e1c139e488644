#pragma once
// A sphere collider: a sphere of `radius` about `center` in the object's local space; the radius grows
// with the largest axis of the object's scale.

#include "engine/physics/Collider.h"

namespace engine {

class TemplateFields;

class SphereCollider : public Collider {
 public:
  // Template fields: "center" and "radius".
  void BindFields(TemplateFields& fields);
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void UpdateWorldShape() override;
  bool IntersectRay(const Ray& ray, float maxDistance, float& distance, Vec3& normal) const override;

  Vec3 center_;
  float radius_ = 0.5f;
  Vec3 worldCenter_;
  float worldRadius_ = 0.5f;
};

}  // namespace engine
