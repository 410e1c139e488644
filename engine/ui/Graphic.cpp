#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

std::vector<Ref<Graphic>>& Registry() {
  static std::vector<Ref<Graphic>> graphics;
  return graphics;
}

}  // namespace

void Graphic::OnEnable() {
  // A scene reset drops objects without callbacks; forget those graphics here.
  std::erase_if(Registry(), [](const Ref<Graphic>& g) { return !g.IsAlive(); });
  Registry().emplace_back(this);
}

void Graphic::OnDisable() {
  std::erase_if(Registry(), [this](const Ref<Graphic>& g) { return !g.IsAlive() || g.Get() == this; });
}

void Graphic::BindFields(TemplateFields& fields) {
  fields("color", color_);
  fields("raycastTarget", raycastTarget_);
}

const std::vector<Ref<Graphic>>& Graphic::Enabled() { return Registry(); }

RectTransform& Graphic::rectTransform() {
  if (!rect_) {
    RectTransform* found = GetComponent<RectTransform>();
    rect_ = found ? found : &sceneObject().AddComponent<RectTransform>();
  }
  return *rect_;
}

}  // namespace engine
