#pragma once
// What the recycling list and grid share over their holder class THolder and their parameters TParams:
// the parameters, typed access to the views in sight and the making of new views, by default a THolder on
// a copy of the item template.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/ui/ScrollViewAdapter.h"

namespace engine {

template <typename THolder, typename TParams>
class ScrollViewHolderAdapter : public ScrollViewAdapter {
  static_assert(std::is_base_of_v<ScrollViewHolder, THolder>, "item views derive from engine::ScrollViewHolder");

 public:
  const TParams& parameters() const { return params_; }
  // Read on the first frame: set them before.
  void SetParameters(const TParams& params) { params_ = params; }

  THolder& GetVisible(std::size_t position) const { return static_cast<THolder&>(VisibleHolder(position)); }
  THolder* FindVisible(int itemIndex) const { return static_cast<THolder*>(FindVisibleHolder(itemIndex)); }

 protected:
  // A view for the item; an override that builds its holder otherwise still gives it to InstantiateView.
  virtual std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) {
    auto holder = std::make_unique<THolder>();
    InstantiateView(*holder, itemIndex);
    return holder;
  }

 private:
  std::unique_ptr<ScrollViewHolder> CreateHolder(int itemIndex) final { return CreateViewsHolder(itemIndex); }

  TParams params_;
};

}  // namespace engine
