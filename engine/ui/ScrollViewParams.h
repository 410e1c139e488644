#pragma once
// The settings of a recycling scroll list or grid, as a template gives them: the content the item views
// live in, the scroll direction, the space around and between the items, their size and the template
// every item view is copied from.

#include <memory>

#include "engine/core/EnumTable.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"

namespace engine {

class TemplateFields;

// Vertical lists run from the top down, horizontal ones from the left to the right.
TIDEWELL_ENUM(ScrollViewOrientation, int, Vertical = 0, Horizontal = 1)

// Pixels between the content's edges and the items.
struct ScrollViewPadding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  void BindFields(TemplateFields& fields);
};

// A list: one item per line.
struct ScrollViewListParams {
  // The rectangle the item views are placed in, under the scroll view's object; it is resized to hold
  // every item.
  Ref<UiRect> content;
  ScrollViewOrientation orientation = ScrollViewOrientation::Vertical;
  ScrollViewPadding padding;
  // Pixels between two items.
  float spacing = 0.0f;
  // The items' length along the scroll direction; 0 takes the item template's own.
  float itemSize = 0.0f;
  std::shared_ptr<const Template> itemTemplate;

  void BindFields(TemplateFields& fields);
};

// A grid: lines of cellsPerLine cells across the scroll direction (columns of a vertical grid, rows of a
// horizontal one), filled from the start of the line.
struct ScrollViewGridParams {
  Ref<UiRect> content;
  ScrollViewOrientation orientation = ScrollViewOrientation::Vertical;
  ScrollViewPadding padding;
  // Pixels between two cells, across (x) and down (y).
  Vec2 spacing;
  Vec2 cellSize{100.0f, 100.0f};
  int cellsPerLine = 1;
  std::shared_ptr<const Template> cellTemplate;

  void BindFields(TemplateFields& fields);
};

}  // namespace engine
