#pragma once
// The scene: its root objects in scene order, the objects kept across loads, the hooks run before the
// first scene loads, and the component phases of the frame loop. Scene order is the roots in order, each
// depth first in child order.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Scene {
 public:
  // The first load runs the before-first-scene hooks; every load destroys the roots not kept across
  // loads, then runs `build`, which creates the new scene's objects.
  static void Load(std::string name, const std::function<void()>& build);
  static const std::string& Name();
  // Static set-up run once, before the first scene loads.
  static void AddBeforeFirstSceneHook(std::function<void()> hook);
  // Keeps the object's root, with its whole subtree, across later loads.
  static void KeepAcrossLoads(SceneObject& object);
  static bool IsKeptAcrossLoads(const SceneObject& object);

  static std::size_t RootCount();
  static SceneObject& GetRoot(std::size_t index);
  // The first active object with the name, in scene order.
  static SceneObject* Find(std::string_view name);
  // The first component of class T, in scene order; inactive objects only when asked.
  template <typename T>
  static T* FindComponent(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindComponents(bool includeInactive = false);

  // Frame phases, run by the frame loop.
  // OnFirstFrame of the components that became active and enabled since the last start phase.
  static void RunStarts();
  static void RunTicks();
  static void RunLateTicks();
  // OnDrawLabels, the immediate-mode GUI pass.
  static void RunDrawLabels();
  static void SendApplicationFocus(bool focused);
  static void SendApplicationPause(bool paused);
  static void SendApplicationQuit();
  // Frees destroyed objects and components; the frame loop calls it once the frame is over. Never call
  // it from inside a frame phase.
  static void FreeDestroyed();
  static std::size_t DestroyedAwaitingFree();

  // Drops every object without callbacks, every routine and every hook; for tests.
  static void Reset();

 private:
  friend class SceneObject;
  friend class Component;

  static std::vector<std::unique_ptr<SceneObject>>& Roots();
  static void Bury(std::unique_ptr<SceneObject> object);
  static void Bury(std::unique_ptr<Component> component);
  static void QueueStart(Component& component);
  static void CollectEnabled(const SceneObject& object, std::vector<Ref<Component>>& out);
  static std::vector<Ref<Component>> EnabledInSceneOrder();
  // A component with frame hooks was switched on or off, or such components changed their scene order:
  // the per-frame lists are made again before the next phase runs.
  static void FrameListsChanged();
  static void CollectFrameHooks(const SceneObject& object);
  // Runs the hook of the list's components, the active and enabled ones at the start of the phase that
  // override it; the lists are made again first when they changed.
  static void RunEachFrame(const std::vector<Ref<Component>>& list, void (Component::*run)());
};

template <typename T>
T* Scene::FindComponent(bool includeInactive) {
  for (const auto& root : Roots()) {
    if (root->IsDestroyed()) continue;
    if (T* found = root->FindComponentBelow<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindComponents(bool includeInactive) {
  std::vector<T*> found;
  for (const auto& root : Roots()) {
    if (root->IsDestroyed()) continue;
    const std::vector<T*> inRoot = root->FindComponentsBelow<T>(includeInactive);
    found.insert(found.end(), inRoot.begin(), inRoot.end());
  }
  return found;
}

}  // namespace engine
