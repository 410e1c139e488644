/*
 * Keeps a table of child points with an in-use flag each, from which agents draw at random and to
 * which they give points back.
 */
#include "park/scene/PointUsage.h"

#include "engine/core/Random.h"

namespace Tidewell {

PointUsage FreePointsOf(const engine::SceneObject* parent) {
  PointUsage usage;
  if (!parent) return usage;
  for (std::size_t i = 0; i < parent->childCount(); ++i) usage.Set(&parent->GetChild(i), false);
  return usage;
}

engine::SceneObject* TakeRandomFreePoint(PointUsage& usage) {
  std::int32_t freeCount = 0;
  for (const auto& [point, used] : usage) {
    if (!used) ++freeCount;
  }
  if (freeCount == 0) return nullptr;
  std::int32_t chosen = engine::Random::Range(0, freeCount);
  for (auto& [point, used] : usage) {
    if (used) continue;
    // Counts down over free points only: with free, used, free and chosen 1, the third point is
    // taken.
    if (chosen-- == 0) {
      used = true;
      return point;
    }
  }
  return nullptr;
}

void SetPointUsage(PointUsage& usage, engine::SceneObject* point, bool used) {
  if (bool* entry = usage.Find(point)) *entry = used;
}

}  // namespace Tidewell
