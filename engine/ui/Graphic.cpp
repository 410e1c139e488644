/*
 * Keeps the active graphics in one shared, unordered list that the hit test reads, and finds a
 * graphic's rectangle on first use.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

std::vector<Ref<Graphic>>& Registry() {
  static std::vector<Ref<Graphic>> graphics;
  return graphics;
}

}  // namespace

// Each graphic knows its slot, so enabling and disabling cost the same however many graphics there are.
void Graphic::OnActivated() {
  registryIndex_ = Registry().size();
  Registry().emplace_back(this);
}

void Graphic::OnDeactivated() {
  auto& registry = Registry();
  // After the registry is cleared, the remembered slot may be gone or belong to another graphic.
  if (registryIndex_ >= registry.size() || registry[registryIndex_].Get() != this) return;
  // The last entry fills the gap: removing slot 1 of 4 moves slot 3 there.
  registry[registryIndex_] = registry.back();
  if (Graphic* moved = registry[registryIndex_].Get()) moved->registryIndex_ = registryIndex_;
  registry.pop_back();
  // Comes last because the moved entry may be this very graphic.
  registryIndex_ = kNotRegistered;
}

void Graphic::ClearRegistry() { Registry().clear(); }

void Graphic::BindFields(TemplateFields& fields) {
  fields("color", color_);
  fields("pointerTarget", pointerTarget_);
}

const std::vector<Ref<Graphic>>& Graphic::Enabled() { return Registry(); }

UiRect& Graphic::uiRect() {
  if (!rect_) {
    UiRect* found = GetComponent<UiRect>();
    rect_ = found ? found : &sceneObject().AddComponent<UiRect>();
  }
  return *rect_;
}

}  // namespace engine
