/*
 * Scrolls a content rectangle by moving its object. No offset is stored: it is measured afresh
 * from where the content lies in this object's space, so moves made elsewhere are picked up too.
 * Drags, normalized positions and resizes all end in SetScrollOffset, which clamps, moves the
 * content and raises the event.
 */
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

// Found or added on first use, then kept; it is looked up again if the reference goes empty.
UiRect& ScrollView::Viewport() {
  if (!viewport_) {
    viewport_ = GetComponent<UiRect>();
    if (!viewport_) viewport_ = &sceneObject().AddComponent<UiRect>();
  }
  return *viewport_;
}

Rect ScrollView::viewportRect() { return Viewport().rect(); }

Rect ScrollView::ContentRect() const {
  const UiRect* content = content_.Get();
  if (!content) return {};
  const Rect local = content->rect();
  const SceneObject& object = content->sceneObject();
  // Two opposite corners are enough because nothing is rotated between the spaces; min and max
  // below put them in order.
  const Vec3 a = sceneObject().WorldToLocal(object.LocalToWorld({local.x, local.y, 0.0f}));
  const Vec2 top = local.max();
  const Vec3 b = sceneObject().WorldToLocal(object.LocalToWorld({top.x, top.y, 0.0f}));
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return {x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

Vec2 ScrollView::scrollOffset() {
  if (!content_) return {};
  const Rect viewport = viewportRect();
  const Rect content = ContentRect();
  // With y up, a viewport top at 100 and a content top at 150 give a y offset of 50. A content
  // left edge at -30 against a viewport edge at 0 gives an x offset of 30.
  return {viewport.x - content.x, content.max().y - viewport.max().y};
}

Vec2 ScrollView::maxScrollOffset() {
  if (!content_) return {};
  const Rect viewport = viewportRect();
  const Rect content = ContentRect();
  return {std::max(0.0f, content.width - viewport.width), std::max(0.0f, content.height - viewport.height)};
}

void ScrollView::SetScrollOffset(Vec2 offset) {
  if (!content_) return;
  const Vec2 current = scrollOffset();
  const Vec2 most = maxScrollOffset();
  // An axis that does not scroll keeps its current offset, whatever the caller passed.
  Vec2 target = current;
  if (horizontal_) target.x = std::clamp(offset.x, 0.0f, most.x);
  if (vertical_) target.y = std::clamp(offset.y, 0.0f, most.y);
  // Leaving here means listeners hear nothing when a clamped request changes nothing, such as a
  // drag past the end.
  if (target == current) return;
  // Scrolling on moves the content left and up.
  MoveContent({current.x - target.x, target.y - current.y});
  onValueChanged.Invoke(scrollOffset());
}

Vec2 ScrollView::normalizedPosition() {
  const Vec2 offset = scrollOffset();
  const Vec2 most = maxScrollOffset();
  // Content that fits has a largest offset of 0, which must not be divided by.
  return {most.x > 0.0f ? offset.x / most.x : 0.0f, most.y > 0.0f ? offset.y / most.y : 0.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Vec2 most = maxScrollOffset();
  SetScrollOffset({std::clamp(position.x, 0.0f, 1.0f) * most.x, std::clamp(position.y, 0.0f, 1.0f) * most.y});
}

// For example, growing from 500 to 700 high around a central pivot lifts the top edge by 100, so
// an offset of 50 reads 150 until the content is moved down by 100. That move is silent; the event
// comes only from the last call, when the new size forces another offset.
void ScrollView::SetContentSize(Vec2 size) {
  UiRect* content = content_.Get();
  if (!content) return;
  const Vec2 before = scrollOffset();
  content->SetRectSize(size);
  // A resize around a pivot other than the start corner moves the start edges; put them back first.
  const Vec2 moved = scrollOffset();
  MoveContent({moved.x - before.x, before.y - moved.y});
  SetScrollOffset(before);
}

void ScrollView::OnDragged(const PointerEvent& data) {
  if (!content_) return;
  // Both ends of the movement are converted, so the difference is in the viewport's units even
  // when it is scaled.
  const Vec2 now = Viewport().ScreenPointToLocalPoint(data.position);
  const Vec2 then = Viewport().ScreenPointToLocalPoint(data.position - data.delta);
  // Dragging up or to the left pulls the content on towards its end.
  const Vec2 offset = scrollOffset();
  SetScrollOffset({offset.x - (now.x - then.x), offset.y + (now.y - then.y)});
}

// Neither clamps nor raises the event, and needs content to be set; callers check that first. The
// content's depth in the viewport's space is kept.
void ScrollView::MoveContent(Vec2 delta) {
  SceneObject& object = content_->sceneObject();
  const Vec3 origin = sceneObject().WorldToLocal(object.position());
  object.SetPosition(sceneObject().LocalToWorld({origin.x + delta.x, origin.y + delta.y, origin.z}));
}

}  // namespace engine
