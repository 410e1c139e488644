#pragma once
// The bundle's plain singleton: one instance made on first use with its parameterless constructor.

#include <memory>

#include "engine/core/StaticResets.h"

namespace Kestrel::Bundles::Internal {

class ISingleton {};

template <typename T>
class Singleton : public ISingleton {
 public:
  static T& Instance() {
    if (!_instance) {
      _instance = std::make_unique<T>();
      engine::StaticResets::Add(1, &Reset);
    }
    return *_instance;
  }
  // Forgets the instance; for tests.
  static void Reset() { _instance.reset(); }

 private:
  static inline std::unique_ptr<T> _instance;
};

}  // namespace Kestrel::Bundles::Internal
