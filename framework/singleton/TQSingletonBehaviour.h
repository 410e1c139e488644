#pragma once
// A scene-component singleton: when it wakes it becomes the Instance of its class and runs InitSingleton.
//
// A second instance that wakes logs an error and replaces the first as Instance; the first lives on for
// whoever still holds it. Instance never creates anything and reads empty once the registered component
// is destroyed.

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/singleton/SingletonRegistry.h"

template <typename T>
class TQSingletonBehaviour : public engine::Component {
 public:
  static T* Instance() { return _Instance.Get(); }
  // Whether Instance is a live component.
  static bool IsEnabled() { return _Instance.IsAlive(); }
  // Forgets the instance (the component stays in its scene).
  static void DestroyInstance() { _Instance.Reset(); }

 protected:
  void OnWake() final {
    if (const T* current = _Instance.Get()) {
      engine::Log::Error(engine::Culture::Format("TQSingletonBehaviour this:{0}, Instance:{1}", ToString(),
                                                 current->ToString()));
    }
    _Instance = GetComponent<T>();
    SingletonRegistry::Track(&DestroyInstance);
    if (T* instance = _Instance.Get()) static_cast<TQSingletonBehaviour&>(*instance).InitSingleton();
  }

  // The subclass's one-time set-up, at the end of the wake.
  virtual void InitSingleton() {}

 private:
  static inline engine::Ref<T> _Instance;
};
