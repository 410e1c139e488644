#include "park/scene/PointUsage.h"

#include <vector>

#include "engine/core/Random.h"

namespace Tidewell {

PointUsage FreePointsOf(const engine::SceneObject* parent) {
  PointUsage usage;
  if (!parent) return usage;
  for (std::size_t i = 0; i < parent->childCount(); ++i) usage.Set(&parent->GetChild(i), false);
  return usage;
}

engine::SceneObject* TakeRandomFreePoint(PointUsage& usage) {
  std::vector<engine::SceneObject*> free;
  for (const auto& [point, used] : usage) {
    if (!used) free.push_back(point);
  }
  if (free.empty()) return nullptr;
  engine::SceneObject* point =
      free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(free.size())))];
  usage.Set(point, true);
  return point;
}

void SetPointUsage(PointUsage& usage, engine::SceneObject* point, bool used) {
  if (bool* entry = usage.Find(point)) *entry = used;
}

}  // namespace Tidewell
