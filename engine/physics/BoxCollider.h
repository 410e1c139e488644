#pragma once
// A box collider: a box of `size` about `center`, both in the object's local space, turned and scaled with
// the object.

#include "engine/physics/Collider.h"

namespace engine {

class TemplateFields;

class BoxCollider : public Collider {
 public:
  // Template fields: "center" and "size".
  void BindFields(TemplateFields& fields);
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

 private:
  void UpdateWorldShape() override;
  bool IntersectRay(const Ray& ray, float maxDistance, float& distance, Vec3& normal) const override;

  Vec3 center_;
  Vec3 size_ = Vec3::One();
  // World shape: centre, unit axes and half extents along them.
  Vec3 worldCenter_;
  Vec3 axes_[3];
  Vec3 halfExtents_;
};

}  // namespace engine
