/*
 * Reads and writes a rectangle's position through its scene object and converts points between
 * screen and local space. World x and y serve directly as screen pixels, with no camera step.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<RectTransform> registerRectTransform;
}  // namespace

void RectTransform::BindFields(TemplateFields& fields) {
  fields("sizeDelta", size_);
  fields("pivot", pivot_);
}


Vector2 RectTransform::anchoredPosition() const {
  const Vector3 p = sceneObject().localPosition();
  return {p.x, p.y};
}

// Keeps the local z, so moving the rectangle leaves its depth alone.
void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector3 p = sceneObject().localPosition();
  sceneObject().SetLocalPosition({position.x, position.y, p.z});
}

// The screen point takes the object's own world z, which puts it level with the object before the
// inverse transform.
Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
  const Vector3 plane = sceneObject().position();
  const Vector3 local = sceneObject().InverseTransformPoint({screenPoint.x, screenPoint.y, plane.z});
  return {local.x, local.y};
}

Vector2 RectTransform::ScreenCenter() const {
  const Vector2 c = rect().center();
  const Vector3 world = sceneObject().TransformPoint({c.x, c.y, 0.0f});
  return {world.x, world.y};
}

}  // namespace engine
