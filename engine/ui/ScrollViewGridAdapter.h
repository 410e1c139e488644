#pragma once
// A recycling scroll grid over cells of the holder class THolder, made from the grid's cell template. A
// game grid derives from it and fills its cells (UpdateCellViewsHolder, from the model at the cell's
// item index).

#include "engine/ui/ScrollViewHolderAdapter.h"
#include "engine/ui/ScrollViewParams.h"

namespace engine {

template <typename THolder>
class ScrollViewGridAdapter : public ScrollViewHolderAdapter<THolder> {
  using Layout = typename ScrollViewAdapter::Layout;

 public:
  const ScrollViewGridParams& parameters() const { return params_; }
  // Read on the first frame: set them before.
  void SetParameters(const ScrollViewGridParams& params) { params_ = params; }

 protected:
  virtual void UpdateCellViewsHolder(THolder& holder) = 0;

 private:
  Layout ReadLayout() const final {
    const bool vertical = params_.orientation == ScrollViewOrientation::Vertical;
    Layout layout;
    layout.content = params_.content;
    layout.orientation = params_.orientation;
    layout.padding = params_.padding;
    layout.length = vertical ? params_.cellSize.y : params_.cellSize.x;
    layout.breadth = vertical ? params_.cellSize.x : params_.cellSize.y;
    layout.spacingAlong = vertical ? params_.spacing.y : params_.spacing.x;
    layout.spacingAcross = vertical ? params_.spacing.x : params_.spacing.y;
    layout.perLine = params_.cellsPerLine;
    layout.itemTemplate = params_.cellTemplate;
    return layout;
  }
  void UpdateHolder(ScrollViewHolder& holder) final { UpdateCellViewsHolder(static_cast<THolder&>(holder)); }

  ScrollViewGridParams params_;
};

}  // namespace engine
