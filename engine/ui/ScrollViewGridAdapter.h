#pragma once
// A recycling scroll grid over cell views of the holder class THolder, made from the grid's cell
// template. A game grid derives from it and fills its cells (UpdateCellViewsHolder, from the model at the
// cell's item index).

#include <memory>
#include <type_traits>

#include "engine/ui/ScrollViewAdapter.h"
#include "engine/ui/ScrollViewParams.h"

namespace engine {

template <typename THolder>
class ScrollViewGridAdapter : public ScrollViewAdapter {
  static_assert(std::is_base_of_v<ScrollViewHolder, THolder>, "grid cells derive from engine::ScrollViewHolder");

 public:
  const ScrollViewGridParams& parameters() const { return params_; }
  // Read on the first frame: set them before.
  void SetParameters(const ScrollViewGridParams& params) { params_ = params; }

  THolder& GetVisible(std::size_t position) const { return static_cast<THolder&>(VisibleHolder(position)); }
  THolder* FindVisible(int itemIndex) const { return static_cast<THolder*>(FindVisibleHolder(itemIndex)); }

 protected:
  // A default-made THolder on a copy of the cell template.
  virtual std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) {
    auto holder = std::make_unique<THolder>();
    InstantiateView(*holder, itemIndex);
    return holder;
  }
  virtual void UpdateCellViewsHolder(THolder& holder) = 0;

 private:
  Layout ReadLayout() const override {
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
  std::unique_ptr<ScrollViewHolder> CreateHolder(int itemIndex) override { return CreateViewsHolder(itemIndex); }
  void UpdateHolder(ScrollViewHolder& holder) override { UpdateCellViewsHolder(static_cast<THolder&>(holder)); }

  ScrollViewGridParams params_;
};

}  // namespace engine
