#pragma once
// A sphere collider: a sphere of `radius` about `center` in the object's local space; the radius grows
// with the largest axis of the object's scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void UpdateWorldShape() override;
  bool IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const override;

  Vector3 center_;
  float radius_ = 0.5f;
  Vector3 worldCenter_;
  float worldRadius_ = 0.5f;
};

}  // namespace engine
