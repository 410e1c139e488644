/*
 * Holds the one scene state behind static functions: the owned roots, the queue of first-frame
 * components, the per-frame lists and the dead awaiting release. Load replaces a scene by
 * destroying the roots that are not kept and then running the build function. The phases walk
 * handles, so a component destroyed by an earlier callback is skipped. Destroyed objects arrive
 * through Bury and keep their memory until FreeDestroyed or Reset, which is why pointers to them
 * hold for the rest of the frame.
 */
#include "engine/scene/Scene.h"

#include <utility>

#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {

struct SceneState {
  std::string name;
  bool loadedOnce = false;
  std::vector<std::function<void()>> beforeFirstScene;
  std::vector<std::unique_ptr<SceneObject>> roots;
  std::vector<std::unique_ptr<SceneObject>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::vector<Ref<Component>> pendingStarts;
  // Reused every frame so that the first-frame phase allocates nothing in the steady state.
  std::vector<Ref<Component>> startsRunning;
  // The active, enabled components that override Tick, LateTick and OnDrawLabels, each in scene order.
  std::vector<Ref<Component>> tickers;
  std::vector<Ref<Component>> lateTickers;
  std::vector<Ref<Component>> labelDrawers;
  bool frameListsStale = false;
};

SceneState& State() {
  static SceneState state;
  return state;
}

}  // namespace

void Scene::Load(std::string name, const std::function<void()>& build) {
  SceneState& state = State();
  if (!state.loadedOnce) {
    // Set before the hooks run, so a hook that itself loads a scene does not start them again.
    state.loadedOnce = true;
    for (const auto& hook : state.beforeFirstScene) hook();
  }
  // Destroy takes a root out of the list, and its callbacks may destroy other roots, so the
  // leaving ones are gathered as handles first.
  std::vector<Ref<SceneObject>> leaving;
  for (const auto& root : state.roots) {
    if (!root->keptAcrossLoads_) leaving.emplace_back(root.get());
  }
  for (const Ref<SceneObject>& root : leaving) {
    if (SceneObject* live = root.Get()) live->Destroy();
  }
  // Changed after the old roots are gone, so their destroy callbacks still read the old scene's
  // name.
  state.name = std::move(name);
  if (build) build();
}

const std::string& Scene::Name() { return State().name; }

void Scene::AddBeforeFirstSceneHook(std::function<void()> hook) { State().beforeFirstScene.push_back(std::move(hook)); }

// The flag sits on the root of the moment; SetParent clears it on the object it moves.
void Scene::KeepAcrossLoads(SceneObject& object) { object.root().keptAcrossLoads_ = true; }

bool Scene::IsKeptAcrossLoads(const SceneObject& object) {
  return object.root().keptAcrossLoads_;
}

std::size_t Scene::RootCount() { return State().roots.size(); }

// An index past the end throws std::out_of_range.
SceneObject& Scene::GetRoot(std::size_t index) { return *State().roots.at(index); }

namespace {
SceneObject* FindActive(SceneObject& object, std::string_view name) {
  // An inactive object hides its whole subtree from the search, even children whose own flag is
  // on.
  if (!object.IsActiveSelf() || object.IsDestroyed()) return nullptr;
  if (object.name() == name) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (SceneObject* found = FindActive(object.GetChild(i), name)) return found;
  }
  return nullptr;
}
}  // namespace

SceneObject* Scene::Find(std::string_view name) {
  for (const auto& root : State().roots) {
    if (SceneObject* found = FindActive(*root, name)) return found;
  }
  return nullptr;
}

void Scene::RunStarts() {
  SceneState& state = State();
  state.startsRunning.clear();
  // The swap empties the queue before any callback runs. A component queued by one of them lands
  // in pendingStarts and waits for the next RunStarts, and the list being walked does not change.
  std::swap(state.startsRunning, state.pendingStarts);
  for (const Ref<Component>& component : state.startsRunning) {
    if (Component* live = component.Get()) live->RunFirstFrame();
  }
  state.startsRunning.clear();
}

// Because the walk stops at inactive objects, each component collected is active through all its
// ancestors without a climb to the root.
void Scene::CollectEnabled(const SceneObject& object, std::vector<Ref<Component>>& out) {
  if (!object.selfActive_ || object.destroyed_) return;
  for (const auto& component : object.components_) {
    if (!component->destroyed_ && component->enabled_) out.emplace_back(component.get());
  }
  for (const auto& child : object.children_) CollectEnabled(*child, out);
}

// Returns a snapshot, so the application callbacks may add, move or destroy objects while the
// caller walks it.
std::vector<Ref<Component>> Scene::EnabledInSceneOrder() {
  std::vector<Ref<Component>> found;
  for (const auto& root : State().roots) CollectEnabled(*root, found);
  return found;
}

void Scene::FrameListsChanged() { State().frameListsStale = true; }

void Scene::CollectFrameHooks(const SceneObject& object) {
  if (!object.selfActive_ || object.destroyed_) return;
  SceneState& state = State();
  for (const auto& component : object.components_) {
    if (component->destroyed_ || !component->enabled_) continue;
    // One component may carry several hook bits and then enters several lists.
    if (component->frameHooks_ & Component::kTicks) state.tickers.emplace_back(component.get());
    if (component->frameHooks_ & Component::kLateTicks) state.lateTickers.emplace_back(component.get());
    if (component->frameHooks_ & Component::kDrawsLabels) state.labelDrawers.emplace_back(component.get());
  }
  for (const auto& child : object.children_) CollectFrameHooks(*child);
}

void Scene::RunEachFrame(const std::vector<Ref<Component>>& list, void (Component::*run)()) {
  SceneState& state = State();
  // The list parameter refers to one of the three lists in this state, so the rebuild refills the
  // very list walked below. All three are made together, as one flag covers them. A component
  // enabled during RunTicks can therefore already take part in RunLateTicks of the same frame.
  if (state.frameListsStale) {
    state.frameListsStale = false;
    state.tickers.clear();
    state.lateTickers.clear();
    state.labelDrawers.clear();
    for (const auto& root : state.roots) CollectFrameHooks(*root);
  }
  // Changes made by the hooks wait for the next phase; by index, since a phase run from inside a hook
  // would make the lists again.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (Component* live = list[i].Get()) (live->*run)();
  }
}

void Scene::RunTicks() { RunEachFrame(State().tickers, &Component::RunTick); }

void Scene::RunLateTicks() { RunEachFrame(State().lateTickers, &Component::RunLateTick); }

void Scene::RunDrawLabels() { RunEachFrame(State().labelDrawers, &Component::RunDrawLabels); }

void Scene::SendApplicationFocus(bool focused) {
  for (const Ref<Component>& component : EnabledInSceneOrder()) {
    if (Component* live = component.Get()) live->RunFocus(focused);
  }
}

void Scene::SendApplicationPause(bool paused) {
  for (const Ref<Component>& component : EnabledInSceneOrder()) {
    if (Component* live = component.Get()) live->RunPause(paused);
  }
}

void Scene::SendApplicationQuit() {
  for (const Ref<Component>& component : EnabledInSceneOrder()) {
    if (Component* live = component.Get()) live->RunQuit();
  }
}

void Scene::FreeDestroyed() {
  SceneState& state = State();
  // A destructor may destroy more; keep going until nothing is left.
  while (!state.deadObjects.empty() || !state.deadComponents.empty()) {
    // Moved into locals so that a destructor that buries something appends to the state's vectors,
    // not to the one being emptied. If freeing A buries B, B is freed in the next round. Locals
    // die in reverse order, so the separately buried components go before the objects.
    auto objects = std::move(state.deadObjects);
    auto components = std::move(state.deadComponents);
    state.deadObjects.clear();
    state.deadComponents.clear();
  }
}

std::size_t Scene::DestroyedAwaitingFree() { return State().deadObjects.size() + State().deadComponents.size(); }

void Scene::Reset() {
  RoutineRunner::Reset();
  // The old state is taken out first, so destructors that call back into Scene meet a fresh, empty
  // one.
  SceneState old = std::move(State());
  // Also clears loadedOnce, so the next Load runs the hooks added from now on.
  State() = SceneState{};
  old.pendingStarts.clear();
  old.roots.clear();
  old.deadObjects.clear();
  old.deadComponents.clear();
}

std::vector<std::unique_ptr<SceneObject>>& Scene::Roots() { return State().roots; }

void Scene::Bury(std::unique_ptr<SceneObject> object) { State().deadObjects.push_back(std::move(object)); }

void Scene::Bury(std::unique_ptr<Component> component) { State().deadComponents.push_back(std::move(component)); }

void Scene::QueueStart(Component& component) {
  // Keeps a component that is switched off and on again from being queued twice.
  if (component.startQueued_) return;
  component.startQueued_ = true;
  State().pendingStarts.emplace_back(&component);
}

}  // namespace engine
