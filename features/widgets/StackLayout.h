#pragma once
// Lines up the active children of its object one after another along one axis, from the top edge
// (vertical) or the left edge (horizontal), inside a padding and with a gap between two children. Each
// child keeps its own size; the layout runs every late tick.

#include "engine/core/EnumTable.h"
#include "engine/scene/Component.h"

namespace engine {
class TemplateFields;
}

// Offsets from the four edges of a rectangle, in pixels.
struct LayoutPadding {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  void BindFields(engine::TemplateFields& fields);
  friend bool operator==(const LayoutPadding&, const LayoutPadding&) = default;
};

class StackLayout : public engine::Component {
 public:
  TIDEWELL_NESTED_ENUM(Direction, int, Vertical = 0, Horizontal = 1)

  Direction direction = Direction::Vertical;
  LayoutPadding padding;
  float spacing = 0.0f;

  // Places the children now.
  void Arrange();
  void BindFields(engine::TemplateFields& fields);

 protected:
  void LateTick() override { Arrange(); }
};
