/*
 * Adapts a template to the builder form that code-built windows use.
 */
#include "ui/window/WindowPrefab.h"

#include "engine/scene/Instantiate.h"

WindowPrefab::WindowPrefab(std::shared_ptr<const engine::Template> original) {
  if (!original) return;
  name_ = original->name();
  template_ = original;
  // Captures the shared pointer, not this, so copied prefabs stay valid.
  builder_ = [original]() -> engine::SceneObject& { return engine::Instantiate(*original); };
}
