#pragma once
// What a ray cast found: the collider, the world point, the surface normal there and the distance along
// the ray.

#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0.0f;
};

}  // namespace engine
