/*
 * Implements the scene tree, in which a parent owns its children, Scene owns the roots and each
 * object owns its components. SetActive and SetParent both note the old effective activity, make
 * their change and leave RefreshActivation to tell the components if it flipped. Destroy marks a
 * subtree, runs its callbacks, ends its lives and hands the memory to Scene::Bury. World placement
 * is cached: MarkWorldStale flags a subtree, and World computes it again from the parents when
 * next asked.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Lists a parent before its children, and a child's subtree before the next sibling, which gives
// callbacks their scene order.
void CollectObjects(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectObjects(object.GetChild(i), out);
}

// An axis scaled to zero cannot be undone, so it gives 0 instead of infinity or NaN: (6, 5, 8) by
// (2, 0, 4) is (3, 0, 2).
Vec3 DivideOrZero(Vec3 a, Vec3 b) {
  const auto divide = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> created(new SceneObject(std::move(name)));
  SceneObject& object = *created;
  // The caller still gets a usable reference: the object is born destroyed and buried, so it lives
  // until the next FreeDestroyed and never enters the tree.
  if (parent && parent->destroyed_) {
    Log::Error("Scene object '" + object.name_ + "' not created under destroyed parent '" + parent->name_ + "'");
    object.destroyed_ = true;
    object.EndLife();
    Scene::Bury(std::move(created));
    return object;
  }
  object.parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(created));
  } else {
    Scene::Roots().push_back(std::move(created));
  }
  return object;
}

SceneObject::~SceneObject() = default;

bool SceneObject::IsActiveInTree() const {
  for (const SceneObject* object = this; object; object = object->parent_) {
    if (!object->selfActive_) return false;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  if (selfActive_ == active || destroyed_) return;
  // Read before the flag changes, since RefreshActivation can only detect a flip by comparing with
  // it.
  const bool wasActive = IsActiveInTree();
  selfActive_ = active;
  RefreshActivation(wasActive);
}

void SceneObject::RefreshActivation(bool wasActive) {
  // Switching an object under an inactive parent ends here, because its effective state stays off.
  if (IsActiveInTree() == wasActive) return;
  // A callback may change activity again, so each nesting level has lists of its own; they are kept,
  // so that activating and deactivating allocate nothing in the steady state (pooled objects).
  struct Lists {
    std::vector<SceneObject*> objects;
    std::vector<Ref<Component>> components;
  };
  static std::vector<std::unique_ptr<Lists>> levels;
  static std::size_t depth = 0;
  if (depth == levels.size()) levels.push_back(std::make_unique<Lists>());
  // The reference survives a nested call that grows levels, since the vector holds pointers and
  // the Lists themselves do not move.
  Lists& lists = *levels[depth];
  ++depth;
  lists.objects.clear();
  lists.components.clear();
  CollectObjects(*this, lists.objects);
  // All components are gathered before the first Refresh, as a callback may add or destroy some.
  // The object pointers are not used after this loop; the handles tell which components still
  // live.
  for (SceneObject* object : lists.objects) {
    for (const auto& component : object->components_) lists.components.emplace_back(component.get());
  }
  for (const Ref<Component>& component : lists.components) {
    if (Component* live = component.Get()) live->Refresh();
  }
  lists.components.clear();
  --depth;
}

void SceneObject::Destroy() {
  if (destroyed_) return;
  std::vector<SceneObject*> objects;
  CollectObjects(*this, objects);
  std::vector<Component*> components;
  for (SceneObject* object : objects) {
    // The whole subtree is marked before any callback, so a Destroy called on any part of it from
    // a callback returns at once.
    object->destroyed_ = true;
    for (const auto& component : object->components_) {
      // A component destroyed earlier on its own is left out and gets no second round of
      // callbacks.
      if (component->destroyed_) continue;
      component->destroyed_ = true;
      components.push_back(component.get());
    }
  }
  // Memory stays until the end of the frame, so these pointers hold while the callbacks run.
  for (Component* component : components) component->RunDisableForDestroy();
  // Starts once every component has been disabled, so no destroy callback runs while another
  // component here still awaits its disable.
  for (Component* component : components) component->RunDestroy();
  // Lives end after both rounds of callbacks, not before, so the callbacks run while the objects
  // and components have not yet ended theirs.
  for (SceneObject* object : objects) object->EndLife();
  for (Component* component : components) component->EndComponentLife();
  // Only the top object is detached; its descendants stay in its child lists and are freed with
  // it.
  Scene::Bury(DetachFromSiblings());
}

SceneObject& SceneObject::root() {
  SceneObject* object = this;
  while (object->parent_) object = object->parent_;
  return *object;
}

const SceneObject& SceneObject::root() const { return const_cast<SceneObject&>(*this).root(); }

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : Scene::Roots();
}

// The object must be in its sibling list, as the search result is used unchecked. parent_ is left
// as it was, so a caller that moves the object sets it afterwards.
std::unique_ptr<SceneObject> SceneObject::DetachFromSiblings() {
  auto& siblings = Siblings();
  const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  return self;
}

std::unique_ptr<Component> SceneObject::DetachComponent(const Component& component) {
  const auto it = std::find_if(components_.begin(), components_.end(),
                               [&component](const auto& c) { return c.get() == &component; });
  std::unique_ptr<Component> detached = std::move(*it);
  components_.erase(it);
  return detached;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (destroyed_ || parent == parent_) return;
  // IsChildOf counts the object itself, so this refuses self-parenting as well as cycles.
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("Scene object '" + name_ + "' cannot become a child of its own descendant '" + parent->name_ + "'");
    return;
  }
  if (parent && parent->destroyed_) {
    Log::Error("Scene object '" + name_ + "' cannot become a child of destroyed '" + parent->name_ + "'");
    return;
  }
  const bool wasActive = IsActiveInTree();
  // The world placement depends on the old parent, so it is read before the move.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 oldWorldScale = worldScale();
  // Siblings follows parent_, so the object leaves the old list before parent_ changes and joins
  // the new one after.
  std::unique_ptr<SceneObject> self = DetachFromSiblings();
  parent_ = parent;
  ++transformGeneration_;
  MarkWorldStale();
  // Being kept belongs to a root, so an object moved under a parent and back out must be marked
  // again.
  keptAcrossLoads_ = false;
  Siblings().push_back(std::move(self));
  if (HoldsFrameHooks()) Scene::FrameListsChanged();
  if (keepWorld) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // A world scale of 6 under a parent scaled by 3 becomes a local 2; an axis the parent scales
    // to zero becomes 0.
    localScale_ = parent_ ? DivideOrZero(oldWorldScale, parent_->worldScale()) : oldWorldScale;
    MarkWorldStale();
  }
  // Comes last, so components that wake or sleep see the final parent and placement.
  RefreshActivation(wasActive);
}

std::size_t SceneObject::IndexInParent() const {
  const auto& siblings = Siblings();
  const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
  return static_cast<std::size_t>(it - siblings.begin());
}

void SceneObject::SetIndexInParent(std::size_t index) {
  if (destroyed_) return;
  auto& siblings = Siblings();
  const std::size_t from = IndexInParent();
  // An index past the end means the last place: 9 among four siblings becomes 3.
  const std::size_t to = std::min(index, siblings.size() - 1);
  if (from != to && HoldsFrameHooks()) Scene::FrameListsChanged();
  if (from < to) {
    // Moving A from 0 to 2 in A B C D rotates the first three and gives B C A D.
    std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  } else if (to < from) {
    // Moving D from 3 to 1 in A B C D rotates the last three and gives A D B C.
    std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to), siblings.begin() + static_cast<std::ptrdiff_t>(from),
                siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
  }
}

// Lets moves of subtrees without such components skip rebuilding the per-frame lists.
bool SceneObject::HoldsFrameHooks() const {
  for (const auto& component : components_) {
    if (component->frameHooks_ != 0 && component->enabledState_) return true;
  }
  for (const auto& child : children_) {
    if (child->HoldsFrameHooks()) return true;
  }
  return false;
}

void SceneObject::MoveToLast() { SetIndexInParent(Siblings().size() - 1); }

// Walks down one name at a time and takes the first living child that matches, without trying a
// later namesake if the rest of the path fails. Inactive children count. Empty parts are skipped,
// so "Arm//Hand/" equals "Arm/Hand", and an empty path returns this object.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (!child->destroyed_ && child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* object = this; object; object = object->parent_) {
    if (object == &ancestor) return true;
  }
  return false;
}

void SceneObject::MarkWorldStale() {
  // Stopping here relies on a stale object having only stale descendants. World keeps that true by
  // bringing the parent up to date before it clears a child's flag.
  if (worldStale_) return;
  worldStale_ = true;
  for (const auto& child : children_) child->MarkWorldStale();
}

const SceneObject::WorldPlacement& SceneObject::World() const {
  if (!worldStale_) return world_;
  if (parent_) {
    const WorldPlacement& above = parent_->World();
    // With an unrotated parent at x = 10 scaled by 2, a local x of 3 lands at 10 + 2 * 3 = 16.
    world_.position = above.position + above.rotation * Vec3::Scale(above.scale, localPosition_);
    world_.rotation = above.rotation * localRotation_;
    world_.scale = Vec3::Scale(above.scale, localScale_);
  } else {
    world_ = {localPosition_, localRotation_, localScale_};
  }
  worldStale_ = false;
  return world_;
}

Vec3 SceneObject::position() const { return World().position; }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

Quat SceneObject::rotation() const { return World().rotation; }

void SceneObject::SetRotation(Quat rotation) {
  // The parent's rotation is multiplied on the left in World, so its inverse goes on the left
  // here.
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * rotation : rotation);
}

Vec3 SceneObject::worldScale() const { return World().scale; }

Vec3 SceneObject::LocalToWorld(Vec3 local) const {
  const WorldPlacement& world = World();
  return world.position + world.rotation * Vec3::Scale(world.scale, local);
}

// Undoes LocalToWorld in reverse order: position, rotation, then scale. Under a parent at x = 10
// scaled by 2, x = 16 gives (16 - 10) / 2 = 3.
Vec3 SceneObject::WorldToLocal(Vec3 world) const {
  const WorldPlacement& placement = World();
  return DivideOrZero(placement.rotation.Inverse() * (world - placement.position), placement.scale);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  // Taken before ownership moves away; it stays valid because the component itself is not moved.
  Component& added = *component;
  added.owner_ = this;
  if (destroyed_) {
    Log::Error("Component not added: scene object '" + name_ + "' is destroyed");
    added.destroyed_ = true;
    added.EndComponentLife();
    // Buried rather than freed at once, so the returned reference holds until the next
    // FreeDestroyed.
    Scene::Bury(std::move(component));
    return added;
  }
  components_.push_back(std::move(component));
  // Follows the push, so a component that wakes here is already among its object's components.
  added.Refresh();
  return added;
}

}  // namespace engine
