#pragma once
// What a ray cast found: the collider, the world point, the surface normal there and the distance along
// the ray.

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
};

}  // namespace engine
