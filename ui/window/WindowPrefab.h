#pragma once
// What a window is made from: a template, or a named builder of its scene objects (windows built in code).

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

class WindowPrefab {
 public:
  // Builds a new copy at the scene root and returns its root.
  using Builder = std::function<engine::SceneObject&()>;

  WindowPrefab() = default;
  WindowPrefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
  // A null template gives an empty prefab.
  explicit WindowPrefab(std::shared_ptr<const engine::Template> original);

  // The template object's name ("Win_" + the window class, by convention).
  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(builder_); }
  engine::SceneObject& Instantiate() const { return builder_(); }

  // Whether the template's root carries a component of class T, known before any copy wakes; always
  // true for a builder, whose copies are checked once built.
  template <typename T>
  bool MayCarry() const {
    if (!template_) return true;
    for (const engine::TemplateComponent& component : template_->root().components) {
      const std::unique_ptr<engine::Component> probe = component.type->create();
      if (dynamic_cast<const T*>(probe.get())) return true;
    }
    return false;
  }

 private:
  std::string name_;
  Builder builder_;
  std::shared_ptr<const engine::Template> template_;
};
