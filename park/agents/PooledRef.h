#pragma once
// Pooled objects are handed out again for another life; a PooledRef names one life only. T counts its
// lives in mPoolGeneration(), moved on each time the object goes back to the pool, so a reference taken
// in an earlier life reads as empty, as it does once the object is destroyed.

#include <cstdint>

#include "engine/scene/Ref.h"

namespace Tidewell {

template <typename T>
class PooledRef {
 public:
  PooledRef() = default;
  PooledRef(T* target)  // NOLINT: implicit on purpose, like a pointer
      : target_(target), generation_(target ? target->mPoolGeneration() : 0) {}

  T* Get() const {
    T* target = target_.Get();
    return target && target->mPoolGeneration() == generation_ ? target : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = PooledRef(); }

 private:
  engine::Ref<T> target_;
  std::uint32_t generation_ = 0;
};

}  // namespace Tidewell
