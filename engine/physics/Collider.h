#pragma once
// The base of the shapes that ray casts can hit. A collider takes part while it is active and enabled, on
// its scene object's layer. Its world shape is cached and brought up to date when any transform has moved
// since (see Physics).

#include <cstddef>

#include "engine/math/Vec3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
 public:
  ~Collider() override;

  int layer() const;
  // The world box around the shape, as of the last update of the cache.
  Vec3 boundsMin() const { return boundsMin_; }
  Vec3 boundsMax() const { return boundsMax_; }

 protected:
  void OnActivated() override;
  void OnDeactivated() override;
  // A change of the shape's own settings; brings the cache up to date.
  void ShapeChanged();
  void SetBounds(Vec3 min, Vec3 max) {
    boundsMin_ = min;
    boundsMax_ = max;
  }

 private:
  friend class Physics;

  // Recomputes the cached world shape and bounds from the transform.
  virtual void UpdateWorldShape() = 0;
  // Distance along the ray to the first surface point within maxDistance, with the normal there. A ray
  // that starts inside the shape does not hit it.
  virtual bool IntersectRay(const Ray& ray, float maxDistance, float& distance, Vec3& normal) const = 0;

  static constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);
  std::size_t registryIndex_ = kNotRegistered;
  Vec3 boundsMin_;
  Vec3 boundsMax_;
};

}  // namespace engine
