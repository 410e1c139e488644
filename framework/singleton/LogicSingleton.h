#pragma once
// A logic manager, created explicitly by start-up with Create, never lazily.
//
// Instance before Create logs "{0} has not InitInstance!" with the class's full name and gives null;
// every caller must handle that.

#include <memory>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/singleton/ILogicSingleton.h"
#include "framework/singleton/SingletonRegistry.h"

template <typename T>
class LogicSingleton : public ILogicSingleton {
 public:
  // Builds a new manager, makes it the instance (an earlier one is destroyed) and runs its Init.
  static T& Create() {
    _instance = std::make_unique<T>();
    SingletonRegistry::Track(&DestroyInstance);
    T& created = *_instance;
    static_cast<ILogicSingleton&>(created).Init();
    return created;
  }

  static T* Instance() {
    if (!_instance) engine::Log::Error(engine::Culture::Format("{0} has not InitInstance!", engine::TypeName<T>()));
    return _instance.get();
  }

  static void DestroyInstance() { _instance.reset(); }

 private:
  static inline std::unique_ptr<T> _instance;
};
