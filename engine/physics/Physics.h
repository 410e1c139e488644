#pragma once
// Ray casts against the active colliders. A layer mask has bit n set for layer n. Colliders' world shapes
// are cached; a cast first brings them up to date when any transform has changed since the last one.

#include <cstdint>
#include <vector>

#include "engine/math/MathFunctions.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RayHit.h"

namespace engine {

class Collider;

class Physics {
 public:
  // Every layer but layer 2, the one that ray casts ignore by default.
  static constexpr std::int32_t kAllRayLayers = ~(1 << 2);
  static constexpr std::int32_t kAllLayers = ~0;

  // The nearest hit within maxDistance on the masked layers.
  static bool CastRay(const Ray& ray, RayHit& hit, float maxDistance = math::Infinity,
                      std::int32_t layerMask = kAllRayLayers);
  // Every hit within maxDistance on the masked layers, nearest first.
  static std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance = math::Infinity,
                                            std::int32_t layerMask = kAllRayLayers);

  static std::size_t ColliderCount();
  // Forgets every collider; for tests.
  static void Reset();

 private:
  friend class Collider;

  static void Register(Collider& collider);
  static void Unregister(Collider& collider);
  static void SyncWorldShapes();
};

}  // namespace engine
