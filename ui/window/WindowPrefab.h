#pragma once
// What a window is made from: a named builder of its scene objects. Templates give one; so do windows
// built in code.

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

class WindowPrefab {
 public:
  // Builds a new copy at the scene root and returns its root.
  using Builder = std::function<engine::SceneObject&()>;

  WindowPrefab() = default;
  WindowPrefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  // The template object's name ("Win_" + the window class, by convention).
  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(builder_); }
  engine::SceneObject& Instantiate() const { return builder_(); }

 private:
  std::string name_;
  Builder builder_;
};
