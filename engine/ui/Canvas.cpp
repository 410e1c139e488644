#include "engine/ui/Canvas.h"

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

void Canvas::OnActivated() { Enabled().emplace_back(this); }

void Canvas::OnDeactivated() {
  std::erase_if(Enabled(), [this](const Ref<Canvas>& c) { return !c.IsAlive() || c.Get() == this; });
}

void Canvas::Topmost(std::vector<Canvas*>& out) {
  out.clear();
  auto& enabled = Enabled();
  // A scene reset drops objects without callbacks; forget those canvases here.
  std::erase_if(enabled, [](const Ref<Canvas>& c) { return !c.IsAlive(); });
  // Insertion by sorting order, stable and without allocation, over the few canvases there are.
  for (auto it = enabled.rbegin(); it != enabled.rend(); ++it) {
    Canvas* canvas = it->Get();
    auto at = out.end();
    while (at != out.begin() && (*(at - 1))->sortingOrder() < canvas->sortingOrder()) --at;
    out.insert(at, canvas);
  }
}

void Canvas::ClearRegistry() { Enabled().clear(); }

}  // namespace engine
