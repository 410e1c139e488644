#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

const ComponentRegistrar<Canvas> registerCanvas;

std::vector<Ref<Canvas>>& Enabled() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

}  // namespace

void Canvas::BindFields(TemplateFields& fields) { fields("sortingOrder", sortingOrder_); }

void Canvas::OnEnable() { Enabled().emplace_back(this); }

void Canvas::OnDisable() {
  std::erase_if(Enabled(), [this](const Ref<Canvas>& c) { return !c.IsAlive() || c.Get() == this; });
}

void Canvas::Topmost(std::vector<Canvas*>& out) {
  out.clear();
  auto& enabled = Enabled();
  // A scene reset drops objects without callbacks; forget those canvases here.
  std::erase_if(enabled, [](const Ref<Canvas>& c) { return !c.IsAlive(); });
  for (auto it = enabled.rbegin(); it != enabled.rend(); ++it) out.push_back(it->Get());
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
}

}  // namespace engine
