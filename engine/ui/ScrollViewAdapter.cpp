/*
 * Keeps views only for the items near the viewport and reuses them as the list scrolls. The first
 * frame reads the layout, hooks up the scroll view and applies any count set earlier. After that a
 * new count resizes the content and a scroll event reports movement, and both lead to
 * UpdateVisible, which works out the item range, recycles views and places them. Views move
 * between three lists: in use, spare, and a scratch list that is empty between updates.
 */
#include "engine/ui/ScrollViewAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ScrollViewAdapter::OnFirstFrame() {
  layout_ = ReadLayout();
  // Checked before the clamp below, which would otherwise hide a bad items-per-line value from the
  // log. The clamp is needed even so, because later code divides by it.
  valid_ = CheckLayout();
  layout_.perLine = std::max(1, layout_.perLine);
  ScrollView* view = GetComponent<ScrollView>();
  if (!view) view = &sceneObject().AddComponent<ScrollView>();
  scrollView_ = view;
  const bool vertical = layout_.orientation == ScrollViewOrientation::Vertical;
  view->SetContent(layout_.content.Get());
  view->SetVertical(vertical);
  view->SetHorizontal(!vertical);
  view->onValueChanged.Add({this, &ScrollViewAdapter::OnScrolled});
  // Must be set before SetItemCount, which otherwise only stores the count. onInitialized comes
  // last, so its handlers find the first views already in place.
  initialized_ = true;
  SetItemCount(itemCount_);
  onInitialized.Invoke();
}

void ScrollViewAdapter::OnFreed() {
  // Hidden spares are destroyed along with the views in use; a view whose object is already gone
  // is skipped.
  for (auto* list : {&holders_, &spare_}) {
    for (const auto& holder : *list) {
      if (SceneObject* root = holder->root()) root->Destroy();
    }
    list->clear();
  }
}

bool ScrollViewAdapter::CheckLayout() const {
  const auto fail = [this](const char* why) {
    Log::Error(ToString() + ": " + why + "; the list shows nothing");
    return false;
  };
  if (!layout_.content) return fail("no content to place the items in");
  if (!layout_.itemTemplate) return fail("no item template");
  // Negative spacing is accepted as long as the step stays above zero, since the range calculation
  // divides by it.
  if (layout_.length <= 0.0f || Step() <= 0.0f) return fail("the item size along the list is not positive");
  if (layout_.perLine < 1) Log::Error(ToString() + ": fewer than one item per line; one is used");
  return true;
}

void ScrollViewAdapter::SetItemCount(int count) {
  itemCount_ = std::max(0, count);
  if (!initialized_ || !valid_) return;
  UiRect& content = *layout_.content;
  const ScrollViewPadding& pad = layout_.padding;
  const int lines = LineCount();
  const bool vertical = layout_.orientation == ScrollViewOrientation::Vertical;
  float length = vertical ? pad.top + pad.bottom : pad.left + pad.right;
  // Spacing lies only between lines: 3 lines of 100 with spacing 10 add 320 to the padding. An
  // empty list is just its padding.
  if (lines > 0) length += static_cast<float>(lines) * layout_.length + static_cast<float>(lines - 1) * layout_.spacingAlong;
  const Vec2 size = content.rectSize();
  // The resize may change the offset and so raise the scroll event. The flag mutes that, and the
  // full update below then runs once, whether or not the offset changed.
  resizing_ = true;
  scrollView_->SetContentSize(vertical ? Vec2{size.x, length} : Vec2{length, size.y});
  resizing_ = false;
  UpdateVisible(true);
}

void ScrollViewAdapter::RefreshVisibleItems() {
  for (const auto& holder : holders_) UpdateHolder(*holder);
}

void ScrollViewAdapter::ScrollTo(int itemIndex) {
  ScrollView* view = scrollView_.Get();
  if (!view || !valid_ || itemCount_ == 0) return;
  const int line = std::clamp(itemIndex, 0, itemCount_ - 1) / layout_.perLine;
  const float along = static_cast<float>(line) * Step();
  const Vec2 offset = view->scrollOffset();
  view->SetScrollOffset(layout_.orientation == ScrollViewOrientation::Vertical ? Vec2{offset.x, along}
                                                                                : Vec2{along, offset.y});
}

ScrollViewHolder* ScrollViewAdapter::FindVisibleHolder(int itemIndex) const {
  // The search covers the margin lines too, so a view found here may lie just outside the
  // viewport.
  for (const auto& holder : holders_) {
    if (holder->itemIndex() == itemIndex) return holder.get();
  }
  return nullptr;
}

void ScrollViewAdapter::InstantiateView(ScrollViewHolder& holder, int itemIndex) const {
  holder.Init(*layout_.itemTemplate, layout_.content->sceneObject(), itemIndex);
}

// Rounds up, so a part-filled last line counts: 7 items at three per line make 3 lines.
int ScrollViewAdapter::LineCount() const { return (itemCount_ + layout_.perLine - 1) / layout_.perLine; }

float ScrollViewAdapter::AlongOffset() const {
  const Vec2 offset = scrollView_->scrollOffset();
  return layout_.orientation == ScrollViewOrientation::Vertical ? offset.y : offset.x;
}

void ScrollViewAdapter::OnScrolled(Vec2 /*offset*/) {
  if (!resizing_) UpdateVisible(false);
}

void ScrollViewAdapter::UpdateVisible(bool updateAll) {
  // Scroll events arrive even when the layout was rejected, so validity is checked here as well.
  if (!valid_ || !layout_.content || !scrollView_) return;
  const bool vertical = layout_.orientation == ScrollViewOrientation::Vertical;
  const Rect viewport = scrollView_->viewportRect();
  const float start = vertical ? layout_.padding.top : layout_.padding.left;
  const float from = AlongOffset() - start;
  const float to = from + (vertical ? viewport.height : viewport.width);
  // Lines overlapping (from, to), then the margin.
  const int lines = LineCount();
  const int first = static_cast<int>(std::floor((from - layout_.length) / Step())) + 1 - kMarginLines;
  const int last = static_cast<int>(std::ceil(to / Step())) - 1 + kMarginLines;
  const int begin = std::clamp(first, 0, lines) * layout_.perLine;
  const int end = std::min(itemCount_, (std::clamp(last, -1, lines - 1) + 1) * layout_.perLine);

  // Leaving views go to the spares before the range is filled, so that incoming items can take
  // them over. Slots emptied here stay in the list as nulls, which the later loops skip.
  for (auto& holder : holders_) {
    const int index = holder->itemIndex();
    if (!holder->root()) {
      holder.reset();
    } else if (index < begin || index >= end) {
      holder->root()->SetActive(false);
      spare_.push_back(std::move(holder));
    }
  }
  scratch_.clear();
  std::size_t kept = 0;
  for (int index = begin; index < end; ++index) {
    while (kept < holders_.size() && (!holders_[kept] || holders_[kept]->itemIndex() < index)) ++kept;
    // Views in use are in item order, so one forward pass matches them to the range. A view that
    // stays is updated only on request, as scrolling leaves its item unchanged.
    if (kept < holders_.size() && holders_[kept]->itemIndex() == index) {
      scratch_.push_back(std::move(holders_[kept++]));
      Place(*scratch_.back());
      if (updateAll) UpdateHolder(*scratch_.back());
      continue;
    }
    ScrollViewHolder* holder = TakeHolder(index);
    // Items already gathered stay shown; the rest of the range goes without views.
    if (!holder) break;
    Place(*holder);
    holder->root()->SetActive(true);
    UpdateHolder(*holder);
  }
  // Views left over when a view could not be made wait hidden.
  for (auto& holder : holders_) {
    if (!holder) continue;
    holder->root()->SetActive(false);
    spare_.push_back(std::move(holder));
  }
  // The gathered views are in item order, which the next pass relies on.
  holders_.swap(scratch_);
  scratch_.clear();
}

// Appends a spare or new view, given the item, to the views being gathered in scratch_.
ScrollViewHolder* ScrollViewAdapter::TakeHolder(int itemIndex) {
  while (!spare_.empty() && !spare_.back()->root()) spare_.pop_back();
  if (!spare_.empty()) {
    scratch_.push_back(std::move(spare_.back()));
    spare_.pop_back();
  } else {
    std::unique_ptr<ScrollViewHolder> made = CreateHolder(itemIndex);
    if (!made || !made->root()) {
      // Only the first failure is logged, as each later scroll may fail again.
      if (!creationFailed_) Log::Error(ToString() + ": no view made for item " + std::to_string(itemIndex));
      creationFailed_ = true;
      return nullptr;
    }
    scratch_.push_back(std::move(made));
  }
  ScrollViewHolder& holder = *scratch_.back();
  // Set for reused and new views alike, because Place and UpdateHolder go by this index.
  holder.itemIndex_ = itemIndex;
  return &holder;
}

void ScrollViewAdapter::Place(ScrollViewHolder& holder) const {
  UiRect& rect = *holder.uiRect();
  const Rect content = layout_.content->rect();
  const ScrollViewPadding& pad = layout_.padding;
  const int line = holder.itemIndex() / layout_.perLine;
  const int slot = holder.itemIndex() % layout_.perLine;
  const float along = static_cast<float>(line) * Step();
  const bool vertical = layout_.orientation == ScrollViewOrientation::Vertical;
  const float stretched = vertical ? content.width - pad.left - pad.right : content.height - pad.top - pad.bottom;
  const float breadth = layout_.breadth > 0.0f ? layout_.breadth : stretched;
  const float across = static_cast<float>(slot) * (breadth + layout_.spacingAcross);
  // The item's top-left corner in the content's space, then its size.
  const float left = vertical ? content.x + pad.left + across : content.x + pad.left + along;
  const float top = vertical ? content.y + content.height - pad.top - along
                             : content.y + content.height - pad.top - across;
  const Vec2 size = vertical ? Vec2{breadth, layout_.length} : Vec2{layout_.length, breadth};
  rect.SetRectSize(size);
  const Vec2 pivot = rect.pivot();
  // Turns the top-left corner into the pivot's position: left 5, top 0, size 200 by 100 and a
  // central pivot give (105, -50).
  rect.SetAnchorOffset({left + pivot.x * size.x, top - size.y + pivot.y * size.y});
}

}  // namespace engine
