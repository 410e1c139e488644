#pragma once
// An object of the scene: a name, a layer, an active flag, a place in the hierarchy (parent and ordered
// children), a transform (local position, rotation and scale, and their world values) and components.
// The scene owns root objects, a parent its children and an object its components.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneObject : public Trackable {
 public:
  // A new active object at the origin, under `parent` or at the scene root.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool IsActiveSelf() const { return selfActive_; }
  bool IsActiveInTree() const;
  // Wakes, enables or disables the components of the subtree whose activity changes, depth first.
  void SetActive(bool active);

  bool IsDestroyed() const { return destroyed_; }
  // Runs OnDeactivated and OnFreed of the whole subtree now; the memory goes at the end of the frame.
  void Destroy();

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  SceneObject& root();
  const SceneObject& root() const;
  std::size_t childCount() const { return children_.size(); }
  SceneObject& GetChild(std::size_t index) const { return *children_.at(index); }
  // Appends this object to the children of `parent` (or to the roots). With keepWorld the world
  // position, rotation and scale are kept; else the local values are. A parent inside this object's own
  // subtree is refused with an error.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  // The place among the siblings (children of the parent, or the roots).
  std::size_t IndexInParent() const;
  void SetIndexInParent(std::size_t index);
  void MoveToFirst() { SetIndexInParent(0); }
  void MoveToLast();
  // A descendant by child names separated by "/", inactive ones included.
  SceneObject* Find(std::string_view path) const;
  // True for the object itself and for its descendants.
  bool IsChildOf(const SceneObject& ancestor) const;

  // Transform. Writing the value a transform already has changes nothing.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) { Write(localPosition_, position); }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat rotation) { Write(localRotation_, rotation); }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { Write(localScale_, scale); }
  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  // World scale, ignoring the skew that rotated, unevenly scaled parents would give.
  Vec3 worldScale() const;
  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;
  Vec3 LocalToWorldDir(Vec3 local) const { return rotation() * local; }
  Vec3 WorldToLocalDir(Vec3 world) const { return rotation().Inverse() * world; }
  Vec3 forward() const { return LocalToWorldDir(Vec3::Forward()); }
  Vec3 right() const { return LocalToWorldDir(Vec3::Right()); }
  Vec3 up() const { return LocalToWorldDir(Vec3::Up()); }
  // Moves on every change of any object's local transform or parent; caches of world values compare it.
  static std::uint64_t TransformGeneration() { return transformGeneration_; }

  // Components.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);
  // Attaches a component built elsewhere (by a registry, say); on an active object it wakes at once.
  Component& AddComponent(std::unique_ptr<Component> component);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // Depth first from this object; inactive objects only when asked.
  template <typename T>
  T* FindComponentBelow(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindComponentsBelow(bool includeInactive = false) const;
  template <typename T>
  T* FindComponentAbove() const;

 private:
  friend class Scene;
  friend class Component;

  explicit SceneObject(std::string name) : name_(std::move(name)) {}
  template <typename V>
  void Write(V& local, V value) {
    if (local == value) return;
    local = value;
    ++transformGeneration_;
    MarkWorldStale();
  }
  // The world placement is worked out again when next read, here and below. A stale object's
  // descendants are all stale, so marking stops at one.
  void MarkWorldStale();
  struct WorldPlacement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  const WorldPlacement& World() const;
  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
  std::unique_ptr<SceneObject> DetachFromSiblings();
  std::unique_ptr<Component> DetachComponent(const Component& component);
  void RefreshActivation(bool wasActive);
  // Whether a component of the subtree with frame hooks is active and enabled.
  bool HoldsFrameHooks() const;
  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

  std::string name_;
  int layer_ = 0;
  bool selfActive_ = true;
  bool destroyed_ = false;
  bool keptAcrossLoads_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
  mutable WorldPlacement world_;
  mutable bool worldStale_ = true;
  static inline std::uint64_t transformGeneration_ = 0;
};

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
  std::unique_ptr<T> component = MakeComponent<T>(std::forward<Args>(args)...);
  T& added = *component;
  AddComponent(std::unique_ptr<Component>(std::move(component)));
  return added;
}

template <typename T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (component->IsDestroyed()) continue;
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (component->IsDestroyed()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <typename T>
void SceneObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !IsActiveInTree()) return;
  for (const auto& component : components_) {
    if (component->IsDestroyed()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) {
      found.push_back(match);
      if (firstOnly) return;
    }
  }
  for (const auto& child : children_) {
    if (child->IsDestroyed()) continue;
    child->CollectInChildren(found, includeInactive, firstOnly);
    if (firstOnly && !found.empty()) return;
  }
}

template <typename T>
T* SceneObject::FindComponentBelow(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> SceneObject::FindComponentsBelow(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <typename T>
T* SceneObject::FindComponentAbove() const {
  for (const SceneObject* object = this; object; object = object->parent_) {
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
