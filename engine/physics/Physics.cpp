/*
 * Holds a flat list of raw collider pointers and casts rays by walking through it. Colliders enter
 * and leave through Register and Unregister, and each stores its own list index, which must always
 * match its slot. A cast first syncs the cached shapes, then filters by layer, then by world box,
 * and only then asks the collider for an exact hit. The list owns nothing, so a collider has to
 * unregister before it dies.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct Registry {
  std::vector<Collider*> colliders;
  std::uint64_t syncedGeneration = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool OnMaskedLayer(const Collider& collider, std::int32_t layerMask) {
  const int layer = collider.layer();
  // Shifting a 32-bit value by a count outside 0 to 31 is undefined, so such layers match no mask.
  // With kAllRayLayers, layer 2 reads bit 0 and is skipped, while layer 3 reads 1.
  if (layer < 0 || layer > 31) return false;
  return (static_cast<std::uint32_t>(layerMask) >> layer) & 1u;
}

// The slab test against the collider's world box: a cheap rejection before the exact shape.
bool MayHit(const Collider& collider, const Ray& ray, Vec3 inverseDirection, float maxDistance) {
  const Vec3 min = collider.boundsMin();
  const Vec3 max = collider.boundsMax();
  // A zero direction component has an infinite inverse: an origin strictly between the two planes
  // gives minus and plus infinity, which sets no limit on this axis.
  const float tx1 = (min.x - ray.origin.x) * inverseDirection.x;
  const float tx2 = (max.x - ray.origin.x) * inverseDirection.x;
  const float ty1 = (min.y - ray.origin.y) * inverseDirection.y;
  const float ty2 = (max.y - ray.origin.y) * inverseDirection.y;
  const float tz1 = (min.z - ray.origin.z) * inverseDirection.z;
  const float tz2 = (max.z - ray.origin.z) * inverseDirection.z;
  // A NaN (origin on a face plane of a flat direction) leaves that axis unconstrained.
  const float tNear = std::max({std::min(tx1, tx2), std::min(ty1, ty2), std::min(tz1, tz2), 0.0f});
  // The 0 in tNear rejects boxes behind the origin, and maxDistance here rejects those beyond
  // reach.
  const float tFar = std::min({std::max(tx1, tx2), std::max(ty1, ty2), std::max(tz1, tz2), maxDistance});
  return tNear <= tFar;
}

}  // namespace

void Physics::SyncWorldShapes() {
  Registry& registry = TheRegistry();
  // One counter covers all transforms: a move anywhere refreshes every registered collider, while
  // further casts without a move cost just this comparison.
  if (registry.syncedGeneration == SceneObject::TransformGeneration()) return;
  for (Collider* collider : registry.colliders) collider->UpdateWorldShape();
  registry.syncedGeneration = SceneObject::TransformGeneration();
}

bool Physics::CastRay(const Ray& ray, RayHit& hit, float maxDistance, std::int32_t layerMask) {
  SyncWorldShapes();
  const Vec3 inverse{1.0f / ray.direction.x, 1.0f / ray.direction.y, 1.0f / ray.direction.z};
  Collider* nearest = nullptr;
  float nearestDistance = maxDistance;
  Vec3 nearestNormal;
  for (Collider* collider : TheRegistry().colliders) {
    // Passing nearestDistance rather than maxDistance lets each hit shrink the search, so boxes
    // farther away drop out early.
    if (!OnMaskedLayer(*collider, layerMask) || !MayHit(*collider, ray, inverse, nearestDistance)) continue;
    float distance = 0.0f;
    Vec3 normal;
    // The first hit may lie exactly at maxDistance; after that only a strictly nearer one wins, so
    // on a tie the collider earlier in the list stays.
    if (collider->IntersectRay(ray, nearestDistance, distance, normal) && (!nearest || distance < nearestDistance)) {
      nearest = collider;
      nearestDistance = distance;
      nearestNormal = normal;
    }
  }
  // On a miss the caller's hit is left untouched.
  if (!nearest) return false;
  hit.collider = Ref<Collider>(nearest);
  hit.point = ray.GetPoint(nearestDistance);
  hit.normal = nearestNormal;
  hit.distance = nearestDistance;
  return true;
}

std::vector<RayHit> Physics::CastRayAll(const Ray& ray, float maxDistance, std::int32_t layerMask) {
  SyncWorldShapes();
  const Vec3 inverse{1.0f / ray.direction.x, 1.0f / ray.direction.y, 1.0f / ray.direction.z};
  std::vector<RayHit> hits;
  for (Collider* collider : TheRegistry().colliders) {
    if (!OnMaskedLayer(*collider, layerMask) || !MayHit(*collider, ray, inverse, maxDistance)) continue;
    RayHit hit;
    if (collider->IntersectRay(ray, maxDistance, hit.distance, hit.normal)) {
      hit.collider = Ref<Collider>(collider);
      hit.point = ray.GetPoint(hit.distance);
      hits.push_back(std::move(hit));
    }
  }
  // Hits at equal distance keep their list order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  return hits;
}

std::size_t Physics::ColliderCount() { return TheRegistry().colliders.size(); }

void Physics::Reset() {
  Registry& registry = TheRegistry();
  // Clearing the indices makes a later Unregister, from a destructor for instance, return early
  // instead of indexing the emptied list.
  for (Collider* collider : registry.colliders) collider->registryIndex_ = Collider::kNotRegistered;
  registry.colliders.clear();
}

void Physics::Register(Collider& collider) {
  if (collider.registryIndex_ != Collider::kNotRegistered) return;
  auto& colliders = TheRegistry().colliders;
  collider.registryIndex_ = colliders.size();
  colliders.push_back(&collider);
  // Needed at once: SyncWorldShapes skips its work while no transform has changed, and
  // ShapeChanged ignores unregistered colliders, so the cache could be stale.
  collider.UpdateWorldShape();
}

void Physics::Unregister(Collider& collider) {
  if (collider.registryIndex_ == Collider::kNotRegistered) return;
  auto& colliders = TheRegistry().colliders;
  Collider* last = colliders.back();
  // Removal in constant time: the last collider fills the gap. Removing index 1 of four moves the
  // one at 3 to slot 1, so list order is not registration order.
  colliders[collider.registryIndex_] = last;
  last->registryIndex_ = collider.registryIndex_;
  colliders.pop_back();
  // Must come last: when the collider is itself the last entry, the lines above write its old
  // index back.
  collider.registryIndex_ = Collider::kNotRegistered;
}

}  // namespace engine
