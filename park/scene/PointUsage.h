#pragma once
// Points an agent reserves (idle points, wait points) and whether each is in use, in child order.

#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"

namespace Tidewell {

using PointUsage = engine::OrderedMap<engine::SceneObject*, bool>;

// Every child of parent, free; empty without a parent.
PointUsage FreePointsOf(const engine::SceneObject* parent);
// A free point drawn uniformly, now in use; null when every one is taken.
engine::SceneObject* TakeRandomFreePoint(PointUsage& usage);
// Marks a point used or free; a point that is not in the map is ignored.
void SetPointUsage(PointUsage& usage, engine::SceneObject* point, bool used);

}  // namespace Tidewell
