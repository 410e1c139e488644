#pragma once
// A half-line: an origin and a unit direction.

#include "engine/math/Vec3.h"

namespace engine {

struct Ray {
  Ray() = default;
  // The direction is normalised; a zero direction stays zero and hits nothing.
  Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(direction.Normalized()) {}

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction = Vec3::Forward();
};

}  // namespace engine
