/*
 * Refreshes the visibility flag on each Tick with a depth-first search that stops at the first
 * enabled shape that was seen.
 */
#include "framework/render/RenderVis.h"

#include <cstddef>

#include "engine/render/Shape.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Pebblekit {
namespace {

const engine::ComponentRegistrar<RenderVis> registerRenderVis;

bool AnySeen(const engine::SceneObject& object) {
  if (const engine::Shape* shape = object.GetComponent<engine::Shape>(); shape && shape->enabled() && shape->seen()) {
    return true;
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const engine::SceneObject& child = object.GetChild(i);
    // An inactive or destroyed child hides its whole subtree; the starting object's own state is
    // not tested.
    if (child.IsActiveSelf() && !child.IsDestroyed() && AnySeen(child)) return true;
  }
  return false;
}

}  // namespace

void RenderVis::Tick() { mIsVisible = AnySeen(sceneObject()); }

}  // namespace Pebblekit
