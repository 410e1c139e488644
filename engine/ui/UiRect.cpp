/*
 * Converts between a rectangle's local space and the screen, by way of world space and the canvas
 * around the object. The anchored position is not stored here: it is the object's local x and y.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
const ComponentRegistrar<UiRect> registerUiRect;
}  // namespace

void UiRect::BindFields(TemplateFields& fields) {
  fields("rectSize", size_);
  fields("pivot", pivot_);
}


Vec2 UiRect::anchorOffset() const {
  const Vec3 p = sceneObject().localPosition();
  return {p.x, p.y};
}

void UiRect::SetAnchorOffset(Vec2 position) {
  const Vec3 p = sceneObject().localPosition();
  // Keeps z, so a move in the plane leaves the depth alone.
  sceneObject().SetLocalPosition({position.x, position.y, p.z});
}

Vec2 UiRect::ScreenPointToLocalPoint(Vec2 screenPoint) const {
  const SceneObject& object = sceneObject();
  // Stands as the result when no canvas is found: screen x and y taken as world ones.
  Vec3 world{screenPoint.x, screenPoint.y, object.position().z};
  if (const Canvas* canvas = Canvas::Around(object)) canvas->ScreenPointToWorld(screenPoint, world);
  const Vec3 local = object.WorldToLocal(world);
  return {local.x, local.y};
}

Vec2 UiRect::ScreenCenter() const {
  // Differs from the local origin unless the pivot is central: size (100, 100) with pivot (0, 0)
  // gives (50, 50).
  const Vec2 c = rect().center();
  const Vec3 world = sceneObject().LocalToWorld({c.x, c.y, 0.0f});
  Vec2 screen{world.x, world.y};
  if (const Canvas* canvas = Canvas::Around(sceneObject())) canvas->WorldToScreenPoint(world, screen);
  return screen;
}

}  // namespace engine
