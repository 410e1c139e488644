#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<ScrollView> registerScrollView;
}  // namespace

void ScrollView::BindFields(TemplateFields& fields) {
  fields("content", content_);
  fields("horizontal", horizontal_);
  fields("vertical", vertical_);
}

RectTransform& ScrollView::Viewport() {
  if (!viewport_) {
    viewport_ = GetComponent<RectTransform>();
    if (!viewport_) viewport_ = &sceneObject().AddComponent<RectTransform>();
  }
  return *viewport_;
}

Rect ScrollView::viewportRect() { return Viewport().rect(); }

Rect ScrollView::ContentRect() const {
  const RectTransform* content = content_.Get();
  if (!content) return {};
  const Rect local = content->rect();
  const SceneObject& object = content->sceneObject();
  const Vector3 a = sceneObject().InverseTransformPoint(object.TransformPoint({local.x, local.y, 0.0f}));
  const Vector2 top = local.max();
  const Vector3 b = sceneObject().InverseTransformPoint(object.TransformPoint({top.x, top.y, 0.0f}));
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return {x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

Vector2 ScrollView::scrollOffset() {
  if (!content_) return {};
  const Rect viewport = viewportRect();
  const Rect content = ContentRect();
  return {viewport.x - content.x, content.max().y - viewport.max().y};
}

Vector2 ScrollView::maxScrollOffset() {
  if (!content_) return {};
  const Rect viewport = viewportRect();
  const Rect content = ContentRect();
  return {std::max(0.0f, content.width - viewport.width), std::max(0.0f, content.height - viewport.height)};
}

void ScrollView::SetScrollOffset(Vector2 offset) {
  if (!content_) return;
  const Vector2 current = scrollOffset();
  const Vector2 most = maxScrollOffset();
  Vector2 target = current;
  if (horizontal_) target.x = std::clamp(offset.x, 0.0f, most.x);
  if (vertical_) target.y = std::clamp(offset.y, 0.0f, most.y);
  if (target == current) return;
  // Scrolling on moves the content left and up.
  MoveContent({current.x - target.x, target.y - current.y});
  onValueChanged.Invoke(scrollOffset());
}

Vector2 ScrollView::normalizedPosition() {
  const Vector2 offset = scrollOffset();
  const Vector2 most = maxScrollOffset();
  return {most.x > 0.0f ? offset.x / most.x : 0.0f, most.y > 0.0f ? offset.y / most.y : 0.0f};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  const Vector2 most = maxScrollOffset();
  SetScrollOffset({std::clamp(position.x, 0.0f, 1.0f) * most.x, std::clamp(position.y, 0.0f, 1.0f) * most.y});
}

void ScrollView::SetContentSize(Vector2 size) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Vector2 before = scrollOffset();
  content->SetSizeDelta(size);
  // A resize around a pivot other than the start corner moves the start edges; put them back first.
  const Vector2 moved = scrollOffset();
  MoveContent({moved.x - before.x, before.y - moved.y});
  SetScrollOffset(before);
}

void ScrollView::OnDrag(const PointerEventData& data) {
  if (!content_) return;
  const Vector2 now = Viewport().ScreenPointToLocalPoint(data.position);
  const Vector2 then = Viewport().ScreenPointToLocalPoint(data.position - data.delta);
  // Dragging up or to the left pulls the content on towards its end.
  const Vector2 offset = scrollOffset();
  SetScrollOffset({offset.x - (now.x - then.x), offset.y + (now.y - then.y)});
}

void ScrollView::MoveContent(Vector2 delta) {
  SceneObject& object = content_->sceneObject();
  const Vector3 origin = sceneObject().InverseTransformPoint(object.position());
  object.SetPosition(sceneObject().TransformPoint({origin.x + delta.x, origin.y + delta.y, origin.z}));
}

}  // namespace engine
