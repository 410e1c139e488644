/*
 * Turns a template copy into a holder's view; root, rectangle and index are set before
 * CollectViews, since overrides read root().
 */
#include "engine/ui/ScrollViewHolder.h"

#include "engine/scene/Instantiate.h"

namespace engine {

void ScrollViewHolder::Init(const Template& itemTemplate, SceneObject& parent, int itemIndex) {
  SceneObject& copy = Instantiate(itemTemplate, &parent);
  UiRect* rect = copy.GetComponent<UiRect>();
  if (!rect) rect = &copy.AddComponent<UiRect>();
  root_ = copy;
  rect_ = rect;
  itemIndex_ = itemIndex;
  CollectViews();
}

}  // namespace engine
