#include "engine/ui/UiRect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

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
  sceneObject().SetLocalPosition({position.x, position.y, p.z});
}

Vec2 UiRect::ScreenPointToLocalPoint(Vec2 screenPoint) const {
  const Vec3 plane = sceneObject().position();
  const Vec3 local = sceneObject().WorldToLocal({screenPoint.x, screenPoint.y, plane.z});
  return {local.x, local.y};
}

Vec2 UiRect::ScreenCenter() const {
  const Vec2 c = rect().center();
  const Vec3 world = sceneObject().LocalToWorld({c.x, c.y, 0.0f});
  return {world.x, world.y};
}

}  // namespace engine
