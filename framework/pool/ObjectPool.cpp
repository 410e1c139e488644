/*
 * Serves requests through GetGO, which prefers an idle object from TakeIdle and otherwise
 * instantiates a template; Recycle files objects for later requests. poolDic holds the idle lists
 * and idle_ the membership by address, and the two must change together. The name buffers are
 * shared by all requests, so their contents last only until a nested request.
 */
#include "framework/pool/ObjectPool.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"

ObjectPool::ObjectPool() : idle_(&nodes_) {}

void ObjectPool::Init() { poolTrans = &engine::SceneObject::Create("Pool"); }

void ObjectPool::RegPrefab(const std::shared_ptr<const engine::Template>& prefab) {
  if (!prefab) {
    engine::Log::Info("ObjectPool RegPrefab null prefab");
    return;
  }
  engine::Log::Info(engine::Culture::Format("ObjectPool RegPrefab{0} {1}", prefab->name(), prefab->ToString()));
  // A name whose load failed earlier holds a null entry; registering fills it, which makes later
  // requests for that name work.
  const auto [entry, added] = GODic.try_emplace(prefab->name(), prefab);
  if (added) return;
  if (entry->second) {
    engine::Log::Warning("ObjectPool RegPrefab " + prefab->name() + " is registered already; the first template stays");
  } else {
    entry->second = prefab;
  }
}

engine::SceneObject* ObjectPool::Get(std::string_view path, engine::SceneObject* parent, bool isResetPos) {
  return GetGO(path, parent ? parent : poolTrans.Get(), isResetPos);
}

engine::SceneObject* ObjectPool::Get(std::string_view folder, std::string_view name, engine::SceneObject* parent,
                                     bool isResetPos) {
  path_.assign(folder);
  path_ += '/';
  path_.append(name);
  return GetGO(path_, parent ? parent : poolTrans.Get(), isResetPos);
}

engine::SceneObject* ObjectPool::GetGO(std::string_view path, engine::SceneObject* parent, bool isResetPos) {
  // "fx/FxFly" gives the template key "FxFly" and the idle key "FxFly(Clone)"; a path without a
  // slash is used whole.
  const std::size_t slash = path.rfind('/');
  const std::string_view shortName = slash == std::string_view::npos ? path : path.substr(slash + 1);
  shortName_.assign(shortName);
  instanceName_.assign(shortName);
  instanceName_.append("(Clone)");

  engine::SceneObject* object = TakeIdle(instanceName_);
  if (object) {
    object->SetParent(parent, true);
    // An object renamed while idle is still filed under its old key, so the name is put back for
    // its next return.
    if (object->name() != instanceName_) object->SetName(instanceName_);
  } else {
    // A failed load is stored as null, so later requests for the name return null without loading
    // or logging again.
    auto entry = GODic.find(shortName_);
    if (entry == GODic.end()) {
      std::shared_ptr<const engine::Template> loaded = engine::Template::Load(path);
      if (!loaded) engine::Log::Error("Failed Load Prefab from " + std::string(path));
      entry = GODic.emplace(shortName_, std::move(loaded)).first;
    }
    if (!entry->second) return nullptr;
    // The new object's components may ask the pool for objects of their own as they wake, which reuses
    // the name buffers: its name is kept apart.
    const std::string name = instanceName_;
    object = &engine::Instantiate(*entry->second, parent);
    object->SetName(name);
  }
  if (isResetPos) {
    object->SetLocalPosition(engine::Vec3::Zero());
    object->SetLocalEulerAngles(engine::Vec3::Zero());
  }
  object->SetActive(true);
  return object;
}

engine::SceneObject* ObjectPool::TakeIdle(const std::string& instanceName) {
  const auto list = poolDic.find(instanceName);
  if (list == poolDic.end()) return nullptr;
  IdleList& idle = list->second;
  while (!idle.empty()) {
    const Idle last = idle.back();
    idle.pop_back();
    // The membership entry goes with the popped handle, or the object could not be filed again
    // when it comes back.
    const auto member = idle_.find(last.object);
    // When this handle's object is gone, a live entry at its address is another object given back since.
    const bool entryIsAnother = !last.handle.IsAlive() && member != idle_.end() && member->second.IsAlive();
    if (member != idle_.end() && !entryIsAnother) idle_.erase(member);
    if (engine::SceneObject* object = last.handle.Get()) return object;
  }
  return nullptr;
}

engine::SceneObject* ObjectPool::Recycle(engine::SceneObject* o, bool isResetParent) {
  if (!o || o->IsDestroyed()) {
    engine::Log::Warning("ObjectPool Recycle ignored a null or destroyed object");
    return o;
  }
  o->SetActive(false);
  // Deactivation can run component code that destroys the object, so it is tested again before
  // filing.
  if (o->IsDestroyed()) return o;
  auto [member, added] = idle_.try_emplace(o, o);
  // A dead entry at this address belongs to a destroyed object whose memory was reused; the
  // newcomer takes it over and is filed as new.
  if (!added && !member->second.IsAlive()) {
    member->second = o;
    added = true;
  }
  // Filing twice would let two requests receive the same object.
  if (added) poolDic[o->name()].push_back({o, o});
  if (isResetParent) o->SetParent(poolTrans.Get(), true);
  return o;
}

void ObjectPool::Clear() {
  poolDic.clear();
  GODic.clear();
  // Entries left here would make a remembered object count as filed already, and Recycle would no
  // longer list it.
  idle_.clear();
}

std::size_t ObjectPool::IdleCount(std::string_view instanceName) const {
  const auto list = poolDic.find(std::string(instanceName));
  if (list == poolDic.end()) return 0;
  std::size_t live = 0;
  // Destroyed objects stay listed until TakeIdle reaches them, so the list's size can exceed this
  // count.
  for (const Idle& idle : list->second) live += idle.handle.IsAlive() ? 1 : 0;
  return live;
}
