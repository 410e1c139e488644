#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"

namespace engine {

RectTransform& Graphic::rectTransform() {
  if (!rect_) {
    RectTransform* found = GetComponent<RectTransform>();
    rect_ = found ? found : &sceneObject().AddComponent<RectTransform>();
  }
  return *rect_;
}

}  // namespace engine
