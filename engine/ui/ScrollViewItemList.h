#pragma once
// The item models of a recycling scroll list or grid. Every change tells the adapter, which resizes its
// content and updates the views in sight; once the adapter is gone the list is only a list.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/ScrollViewAdapter.h"

namespace engine {

template <typename TModel>
class ScrollViewItemList {
 public:
  explicit ScrollViewItemList(ScrollViewAdapter& adapter) : adapter_(adapter) {}

  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const TModel& operator[](std::size_t index) const { return items_.at(index); }
  TModel& operator[](std::size_t index) { return items_.at(index); }
  const std::vector<TModel>& Items() const { return items_; }

  // Replaces every item.
  void ResetItems(std::vector<TModel> items) {
    items_ = std::move(items);
    Changed();
  }
  void Add(TModel item) {
    items_.push_back(std::move(item));
    Changed();
  }
  // An index past the end appends.
  void Insert(std::size_t index, TModel item) {
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), std::move(item));
    Changed();
  }
  // False, changing nothing, for an index past the end.
  bool RemoveAt(std::size_t index) {
    if (index >= items_.size()) return false;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    Changed();
    return true;
  }
  void Clear() {
    items_.clear();
    Changed();
  }

 private:
  void Changed() {
    if (ScrollViewAdapter* adapter = adapter_.Get()) adapter->SetItemCount(static_cast<int>(items_.size()));
  }

  Ref<ScrollViewAdapter> adapter_;
  std::vector<TModel> items_;
};

}  // namespace engine
