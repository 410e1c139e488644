/*
 * Binds list and grid settings to the keys templates use for them, with padding as a nested
 * record; renaming a key here cuts off data written under the old name.
 */
#include "engine/ui/ScrollViewParams.h"

#include "engine/scene/TemplateFields.h"

namespace engine {

void ScrollViewPadding::BindFields(TemplateFields& fields) {
  fields("left", left);
  fields("right", right);
  fields("top", top);
  fields("bottom", bottom);
}

void ScrollViewListParams::BindFields(TemplateFields& fields) {
  fields("content", content);
  fields("orientation", orientation);
  fields("padding", padding);
  fields("spacing", spacing);
  fields("itemSize", itemSize);
  fields("itemTemplate", itemTemplate);
}

// "spacing" is a two-axis vector here but a single number for a list.
void ScrollViewGridParams::BindFields(TemplateFields& fields) {
  fields("content", content);
  fields("orientation", orientation);
  fields("padding", padding);
  fields("spacing", spacing);
  fields("cellSize", cellSize);
  fields("cellsPerLine", cellsPerLine);
  fields("cellTemplate", cellTemplate);
}

}  // namespace engine
