#pragma once
// One item view of a recycling scroll list or grid: a copy of the item template and the index of the
// item it shows. As the content scrolls the adapter hands a holder to another item, so a holder shows
// only what the adapter's update gives it. Game rows and cells derive from it.

#include "engine/core/Delegate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Template;

class ScrollViewHolder : public Trackable {
 public:
  ScrollViewHolder() = default;
  virtual ~ScrollViewHolder() = default;
  ScrollViewHolder(const ScrollViewHolder&) = delete;
  ScrollViewHolder& operator=(const ScrollViewHolder&) = delete;

  // The item shown; -1 before the first.
  int itemIndex() const { return itemIndex_; }
  // The copy of the item template; none once it is destroyed.
  SceneObject* root() const { return root_.Get(); }
  UiRect* uiRect() const { return rect_.Get(); }

  // Finds the views of the copy (its art record, its buttons); runs once, right after the copy is made.
  virtual void CollectViews() {}

 private:
  friend class ScrollViewAdapter;

  // Copies the template under `parent` (with a rectangle, added when the template has none), then
  // CollectViews.
  void Init(const Template& itemTemplate, SceneObject& parent, int itemIndex);

  int itemIndex_ = -1;
  Ref<SceneObject> root_;
  Ref<UiRect> rect_;
};

}  // namespace engine
