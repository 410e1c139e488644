#pragma once
// A plain singleton, created with its parameterless constructor on first use of Instance.

#include <memory>

#include "engine/core/Delegate.h"
#include "framework/singleton/SingletonRegistry.h"

// The common base of plain singletons; trackable, so their subscriptions end with them.
class ITQSingleton : public engine::Trackable {
 public:
  virtual ~ITQSingleton() = default;
};

template <typename T>
class TQSingleton : public ITQSingleton {
 public:
  static T& Instance() {
    if (!_instance) {
      _instance = std::make_unique<T>();
      SingletonRegistry::Track(&DestroyInstance);
    }
    return *_instance;
  }

  // Destroys the instance; the next Instance makes a new one.
  static void DestroyInstance() { _instance.reset(); }

 private:
  static inline std::unique_ptr<T> _instance;
};
