#include "engine/ui/ScrollViewHolder.h"

#include "engine/scene/Instantiate.h"

namespace engine {

void ScrollViewHolder::Init(const Template& itemTemplate, SceneObject& parent, int itemIndex) {
  SceneObject& copy = Instantiate(itemTemplate, &parent);
  RectTransform* rect = copy.GetComponent<RectTransform>();
  if (!rect) rect = &copy.AddComponent<RectTransform>();
  root_ = copy;
  rect_ = rect;
  itemIndex_ = itemIndex;
  CollectViews();
}

}  // namespace engine
