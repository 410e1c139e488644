#pragma once
// A box collider: a box of `size` about `center`, both in the object's local space, turned and scaled with
// the object.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

 private:
  void UpdateWorldShape() override;
  bool IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const override;

  Vector3 center_;
  Vector3 size_ = Vector3::One();
  // World shape: centre, unit axes and half extents along them.
  Vector3 worldCenter_;
  Vector3 axes_[3];
  Vector3 halfExtents_;
};

}  // namespace engine
