#pragma once
// The bundle's scene singleton: the first live T in the scene, or a new object carrying one. A second T
// that wakes removes itself with its scene object.

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Kestrel::Bundles::Internal {

template <typename T>
class SingletonBehaviour : public engine::Component {
 public:
  // Not made persistent across scene loads here: the owners do that.
  static T& Instance() {
    if (!_Instance) _Instance = engine::Scene::FindComponent<T>();
    if (!_Instance) {
      // Its wake handler runs inside the add and finds it.
      T& created = engine::SceneObject::Create(engine::TypeName<T>()).template AddComponent<T>();
      _Instance = &created;
    }
    return *_Instance;
  }
  // Forgets the instance; for tests.
  static void Reset() { _Instance.Reset(); }

 protected:
  void OnWake() final {
    if (&Instance() == this) return;
    engine::Log::Warning("has instance destory " + engine::TypeName<T>());
    Destroy();
    sceneObject().Destroy();
  }

 private:
  static inline engine::Ref<T> _Instance;
};

}  // namespace Kestrel::Bundles::Internal
