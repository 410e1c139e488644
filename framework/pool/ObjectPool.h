#pragma once
// The pool of scene objects made at run time: objects are taken by template path and given back instead
// of being destroyed; an idle object waits, inactive, for the next request of its name.
//
// Templates are found by short name (the last "/"-part of a path): registered ones, or loaded from the
// resources on their first request. Objects are named short name + "(Clone)"; that name files a given-back
// object under the key that the next request for the same short name looks up.
//
// Idle objects are held by handles that know when their object was destroyed: a destroyed idle object is
// dropped, never handed out. Of the live idle objects of a name, the one given back last goes out first.
// Taking and giving back do not allocate once the pool has grown to its working size.

#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/singleton/TQSingleton.h"

class ObjectPool : public TQSingleton<ObjectPool> {
 public:
  ObjectPool();

  // Creates the pool's root object "Pool". Start-up calls it once, before any request.
  void Init();
  engine::SceneObject* PoolTrans() const { return poolTrans.Get(); }
  engine::SceneObject* GetTrans() const { return PoolTrans(); }

  // Adds the template under its own name. Null is logged and skipped; a name that already has a template
  // keeps the first one (with a warning), so an idle set never mixes objects of two templates.
  void RegPrefab(const std::shared_ptr<const engine::Template>& prefab);

  // An object for the template path under parent (null: the pool root), or null when there is no template.
  engine::SceneObject* Get(std::string_view path, engine::SceneObject* parent, bool isResetPos);
  // The same for folder + "/" + name.
  engine::SceneObject* Get(std::string_view folder, std::string_view name, engine::SceneObject* parent,
                           bool isResetPos);
  engine::SceneObject* GetGO(std::string_view path, engine::SceneObject* parent, bool isResetPos);

  // Deactivates o and files it as idle under its name (once, however often it comes back); with
  // isResetParent it moves under the pool root, keeping its world position. Returns o. A null or
  // destroyed object is ignored with a warning.
  engine::SceneObject* Recycle(engine::SceneObject* o, bool isResetParent);

  // Forgets the idle objects and the templates; the objects stay in the scene, inactive.
  void Clear();

  // The number of live idle objects under an instance name ("FxFly(Clone)").
  std::size_t IdleCount(std::string_view instanceName) const;

 private:
  // The address stays with the handle so that the membership entry can go once the object is destroyed.
  struct Idle {
    const engine::SceneObject* object;
    engine::Ref<engine::SceneObject> handle;
  };
  using IdleList = std::vector<Idle>;

  // The live idle object given back last under the instance name, or null; drops the destroyed ones.
  engine::SceneObject* TakeIdle(const std::string& instanceName);

  // Declared first: the membership map below takes its nodes from it.
  std::pmr::unsynchronized_pool_resource nodes_;
  // Idle objects by instance name, last given back at the end.
  std::unordered_map<std::string, IdleList> poolDic;
  // Templates by short name; null for a name whose template did not load.
  std::unordered_map<std::string, std::shared_ptr<const engine::Template>> GODic;
  engine::Ref<engine::SceneObject> poolTrans;
  // Every idle object, so that one given back twice is filed once; its nodes come from nodes_.
  std::pmr::unordered_map<const engine::SceneObject*, engine::Ref<engine::SceneObject>> idle_;
  // Reused for the path, the instance name and the short name of each request.
  std::string path_;
  std::string instanceName_;
  std::string shortName_;
};
