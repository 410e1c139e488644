#pragma once
// A recycling scroll list over rows of the holder class THolder. A game list derives from it and fills
// its rows (UpdateViewsHolder, from the model at the row's item index); CreateViewsHolder makes a row
// when one is needed.

#include "engine/ui/ScrollViewHolderAdapter.h"
#include "engine/ui/ScrollViewParams.h"

namespace engine {

template <typename THolder>
class ScrollViewListAdapter : public ScrollViewHolderAdapter<THolder> {
  using Layout = typename ScrollViewAdapter::Layout;

 public:
  const ScrollViewListParams& parameters() const { return params_; }
  // Read on the first frame: set them before.
  void SetParameters(const ScrollViewListParams& params) { params_ = params; }

 protected:
  virtual void UpdateViewsHolder(THolder& holder) = 0;

 private:
  Layout ReadLayout() const final {
    Layout layout;
    layout.content = params_.content;
    layout.orientation = params_.orientation;
    layout.padding = params_.padding;
    layout.length = params_.itemSize;
    layout.spacingAlong = params_.spacing;
    layout.itemTemplate = params_.itemTemplate;
    return layout;
  }
  void UpdateHolder(ScrollViewHolder& holder) final { UpdateViewsHolder(static_cast<THolder&>(holder)); }

  ScrollViewListParams params_;
};

}  // namespace engine
