#pragma once
// A recycling scroll list over views of the holder class THolder. A game list derives from it and
// makes its rows (CreateViewsHolder, usually a THolder given to InstantiateView) and fills them
// (UpdateViewsHolder, from the model at the holder's item index).

#include <memory>
#include <type_traits>

#include "engine/ui/ScrollViewAdapter.h"
#include "engine/ui/ScrollViewParams.h"

namespace engine {

template <typename THolder>
class ScrollViewListAdapter : public ScrollViewAdapter {
  static_assert(std::is_base_of_v<ScrollViewHolder, THolder>, "list rows derive from engine::ScrollViewHolder");

 public:
  const ScrollViewListParams& parameters() const { return params_; }
  // Read on the first frame: set them before.
  void SetParameters(const ScrollViewListParams& params) { params_ = params; }

  THolder& GetVisible(std::size_t position) const { return static_cast<THolder&>(VisibleHolder(position)); }
  THolder* FindVisible(int itemIndex) const { return static_cast<THolder*>(FindVisibleHolder(itemIndex)); }

 protected:
  virtual std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) = 0;
  virtual void UpdateViewsHolder(THolder& holder) = 0;

 private:
  Layout ReadLayout() const override {
    Layout layout;
    layout.content = params_.content;
    layout.orientation = params_.orientation;
    layout.padding = params_.padding;
    layout.length = params_.itemSize;
    layout.spacingAlong = params_.spacing;
    layout.itemTemplate = params_.itemTemplate;
    return layout;
  }
  std::unique_ptr<ScrollViewHolder> CreateHolder(int itemIndex) override { return CreateViewsHolder(itemIndex); }
  void UpdateHolder(ScrollViewHolder& holder) override { UpdateViewsHolder(static_cast<THolder&>(holder)); }

  ScrollViewListParams params_;
};

}  // namespace engine
