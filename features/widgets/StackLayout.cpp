/*
 * Places child objects by walking a cursor along one axis in child order. The start edges come
 * from the object's own rectangle and padding, and each placed child moves the cursor on by its
 * size plus the spacing. Sizes are only read, so a changed child shifts its followers on the next
 * pass.
 */
#include "features/widgets/StackLayout.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/UiRect.h"

namespace {
const engine::ComponentRegistrar<StackLayout> registerStackLayout;
}  // namespace

void LayoutPadding::BindFields(engine::TemplateFields& fields) {
  fields("left", left);
  fields("right", right);
  fields("top", top);
  fields("bottom", bottom);
}

void StackLayout::BindFields(engine::TemplateFields& fields) {
  fields("direction", direction);
  fields("padding", padding);
  fields("spacing", spacing);
}

void StackLayout::Arrange() {
  const engine::UiRect* own = GetComponent<engine::UiRect>();
  if (!own) return;
  const engine::Rect area = own->rect();
  const bool vertical = direction == Direction::Vertical;
  // The start edge of the next child: its top (vertical) or its left (horizontal).
  float cursor = vertical ? area.max().y - static_cast<float>(padding.top) : area.x + static_cast<float>(padding.left);
  const float left = area.x + static_cast<float>(padding.left);
  const float top = area.max().y - static_cast<float>(padding.top);
  const engine::SceneObject& object = sceneObject();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    engine::SceneObject& child = object.GetChild(i);
    // Skipped children leave the cursor alone, so they leave no gap in the row.
    if (child.IsDestroyed() || !child.IsActiveSelf()) continue;
    const engine::UiRect* rect = child.GetComponent<engine::UiRect>();
    if (!rect) continue;
    const engine::Rect r = rect->rect();
    const engine::Vec3 at = child.localPosition();
    if (vertical) {
      // Subtracting the child's own edge offset puts its edge, not its origin, on the line: with
      // left 10 and r.x -50 the origin goes to 60.
      child.SetLocalPosition({left - r.x, cursor - r.max().y, at.z});
      cursor -= r.height + spacing;
    } else {
      child.SetLocalPosition({cursor - r.x, top - r.max().y, at.z});
      cursor += r.width + spacing;
    }
  }
}
