#pragma once
// The rectangle of a UI element: a size around a pivot at the object's local origin. On a screen canvas a
// widget's world x and y are screen pixels and its anchored position is its local x and y; on a world canvas
// screen points reach it through the world camera.

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class TemplateFields;

class UiRect : public Component {
 public:
  Vec2 rectSize() const { return size_; }
  void SetRectSize(Vec2 size) { size_ = size; }
  // Where the local origin sits inside the rectangle: (0, 0) lower left, (0.5, 0.5) the centre.
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  Vec2 anchorOffset() const;
  void SetAnchorOffset(Vec2 position);

  // The rectangle in the object's local space.
  Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  // A screen point in the rectangle's local space.
  Vec2 ScreenPointToLocalPoint(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const { return rect().Contains(ScreenPointToLocalPoint(screenPoint)); }
  // The screen point at the rectangle's centre.
  Vec2 ScreenCenter() const;

  void BindFields(TemplateFields& fields);

 private:
  Vec2 size_{100.0f, 100.0f};
  Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
