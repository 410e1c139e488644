#pragma once
// A recycling scroll grid over cells of the holder class THolder, made from the grid's cell template. A
// game grid derives from it and fills its cells (UpdateCellViewsHolder, from the model at the cell's
// item index).

#include "engine/ui/ScrollViewHolderAdapter.h"
#include "engine/ui/ScrollViewParams.h"

namespace engine {

template <typename THolder>
class ScrollViewGridAdapter : public ScrollViewHolderAdapter<THolder, ScrollViewGridParams> {
  using Layout = typename ScrollViewAdapter::Layout;

 protected:
  virtual void UpdateCellViewsHolder(THolder& holder) = 0;

 private:
  Layout ReadLayout() const final {
    const ScrollViewGridParams& params = this->parameters();
    const bool vertical = params.orientation == ScrollViewOrientation::Vertical;
    Layout layout;
    layout.content = params.content;
    layout.orientation = params.orientation;
    layout.padding = params.padding;
    layout.length = vertical ? params.cellSize.y : params.cellSize.x;
    layout.breadth = vertical ? params.cellSize.x : params.cellSize.y;
    layout.spacingAlong = vertical ? params.spacing.y : params.spacing.x;
    layout.spacingAcross = vertical ? params.spacing.x : params.spacing.y;
    layout.perLine = params.cellsPerLine;
    layout.itemTemplate = params.cellTemplate;
    return layout;
  }
  void UpdateHolder(ScrollViewHolder& holder) final { UpdateCellViewsHolder(static_cast<THolder&>(holder)); }
};

}  // namespace engine
