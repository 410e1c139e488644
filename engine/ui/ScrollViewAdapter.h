#pragma once
// The core of a recycling scroll list or grid: items laid out in lines along the scroll direction, each
// line holding one or more items, inside a content rectangle that a ScrollView on the adapter's object
// scrolls (one is added when missing). Only the items in sight, plus one line on either side, have a
// view; a view that scrolls out is hidden and handed to the next item that scrolls in, so a long list
// costs no more than a short one. ScrollViewListAdapter and ScrollViewGridAdapter bind it to their
// parameters and holder class.
//
// A window adds the adapter to its list object, gives it the parameters, and waits for onInitialized,
// raised on the adapter's first frame once it has set itself up; from then on it sets the item count
// (usually through a ScrollViewItemList) and the adapter creates and updates the views.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewHolder.h"
#include "engine/ui/ScrollViewParams.h"

namespace engine {

class ScrollViewAdapter : public Component {
 public:
  // Lines on either side of those in sight that keep their views.
  static constexpr int kMarginLines = 1;

  // Raised once, on the first frame, after the adapter has set itself up.
  Event<> onInitialized;

  bool initialized() const { return initialized_; }
  int itemCount() const { return itemCount_; }
  // Resizes the content for `count` items, keeps the scroll offset as far as the new length allows, and
  // gives every item in sight a view, each updated again. Before the first frame it only keeps the count.
  void SetItemCount(int count);
  // Updates every view in sight again (their items changed, not their number).
  void RefreshVisibleItems();
  // Scrolls so that the item's line is the first in sight, as far as the content allows.
  void ScrollTo(int itemIndex);
  // None before the first frame.
  ScrollView* scrollView() const { return scrollView_.Get(); }
  // The views in sight, in item order.
  std::size_t visibleCount() const { return holders_.size(); }

 protected:
  // How the items are laid out; read once, on the first frame.
  struct Layout {
    Ref<UiRect> content;
    ScrollViewOrientation orientation = ScrollViewOrientation::Vertical;
    ScrollViewPadding padding;
    // An item's size along the scroll direction and across it; 0 across stretches the item over the
    // content's breadth inside the padding.
    float length = 0.0f;
    float breadth = 0.0f;
    float spacingAlong = 0.0f;
    float spacingAcross = 0.0f;
    int perLine = 1;
    std::shared_ptr<const Template> itemTemplate;
  };

  // Subclasses that override OnFirstFrame set up their item list first, then call this.
  void OnFirstFrame() override;
  void OnFreed() override;

  virtual Layout ReadLayout() const = 0;
  // A new view for the item, made with InstantiateView; none stops the layout (logged).
  virtual std::unique_ptr<ScrollViewHolder> CreateHolder(int itemIndex) = 0;
  // Shows the holder's item in its view.
  virtual void UpdateHolder(ScrollViewHolder& holder) = 0;

  // Copies the item template into the content for the holder.
  void InstantiateView(ScrollViewHolder& holder, int itemIndex) const;
  ScrollViewHolder& VisibleHolder(std::size_t position) const { return *holders_.at(position); }
  // The view of the item when it is in sight.
  ScrollViewHolder* FindVisibleHolder(int itemIndex) const;

 private:
  // Whether the layout can place items; logs what is wrong.
  bool CheckLayout() const;
  int LineCount() const;
  float Step() const { return layout_.length + layout_.spacingAlong; }
  // Pixels from the content's start edge to the viewport's, along the scroll direction.
  float AlongOffset() const;
  void OnScrolled(Vec2 offset);
  // Recycles the views that left the range in sight, gives the items that came in a view, and places
  // them; `updateAll` updates the views that stayed too.
  void UpdateVisible(bool updateAll);
  ScrollViewHolder* TakeHolder(int itemIndex);
  void Place(ScrollViewHolder& holder) const;

  Layout layout_;
  bool initialized_ = false;
  bool valid_ = false;
  bool resizing_ = false;
  bool creationFailed_ = false;
  int itemCount_ = 0;
  Ref<ScrollView> scrollView_;
  // The views in sight, in item order, and the hidden ones waiting for an item.
  std::vector<std::unique_ptr<ScrollViewHolder>> holders_;
  std::vector<std::unique_ptr<ScrollViewHolder>> spare_;
  std::vector<std::unique_ptr<ScrollViewHolder>> scratch_;
};

}  // namespace engine
