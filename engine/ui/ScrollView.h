#pragma once
// A viewport over a larger content rectangle that the player drags to scroll. The viewport is this
// object's rectangle; the content is a rectangle below it (with no scale or rotation between the two)
// whose start edges (top, left) line up with the viewport's when nothing is scrolled. Scrolling stops
// hard at both ends.

#include "engine/core/Delegate.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiRect.h"

namespace engine {

class TemplateFields;

class ScrollView : public Component, public DragTarget {
 public:
  // Raised with the new scroll offset whenever it changes.
  Event<Vec2> onValueChanged;

  UiRect* content() const { return content_.Get(); }
  void SetContent(UiRect* content) { content_ = content; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }

  // The viewport's rectangle in its own space.
  Rect viewportRect();
  // Pixels scrolled on each axis: how far the content's left edge lies left of the viewport's (x) and its
  // top edge above the viewport's (y). Zero without content.
  Vec2 scrollOffset();
  // The largest offsets: how far the content reaches past the viewport; zero where it fits.
  Vec2 maxScrollOffset();
  // Moves the content to the offset, clamped to [0, max], on the axes that scroll.
  void SetScrollOffset(Vec2 offset);
  // The offset as a share of the largest one: 0 at the start (top, left), 1 at the end; 0 where the
  // content fits.
  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  // Resizes the content, keeping the offset where it was as far as the new size allows.
  void SetContentSize(Vec2 size);

  void OnDragged(const PointerEvent& data) override;
  void BindFields(TemplateFields& fields);

 private:
  // This object's rectangle, added when missing.
  UiRect& Viewport();
  // The content's rectangle in the viewport's space.
  Rect ContentRect() const;
  // Moves the content by `delta` in the viewport's space.
  void MoveContent(Vec2 delta);

  Ref<UiRect> content_;
  Ref<UiRect> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
};

}  // namespace engine
