#pragma once
// A recycling scroll list over rows of the holder class THolder. A game list derives from it and fills
// its rows (UpdateViewsHolder, from the model at the row's item index); CreateViewsHolder makes a row
// when one is needed.

#include "engine/ui/ScrollViewHolderAdapter.h"
#include "engine/ui/ScrollViewParams.h"

namespace engine {

template <typename THolder>
class ScrollViewListAdapter : public ScrollViewHolderAdapter<THolder, ScrollViewListParams> {
  using Layout = typename ScrollViewAdapter::Layout;

 protected:
  virtual void UpdateViewsHolder(THolder& holder) = 0;

 private:
  Layout ReadLayout() const final {
    const ScrollViewListParams& params = this->parameters();
    Layout layout;
    layout.content = params.content;
    layout.orientation = params.orientation;
    layout.padding = params.padding;
    layout.length = params.itemSize;
    layout.spacingAlong = params.spacing;
    layout.itemTemplate = params.itemTemplate;
    return layout;
  }
  void UpdateHolder(ScrollViewHolder& holder) final { UpdateViewsHolder(static_cast<THolder&>(holder)); }
};

}  // namespace engine
