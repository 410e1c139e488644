#pragma once
// A handle to a scene object or component that knows when its target is gone: once the target is
// destroyed the handle reads as empty, even before the target's memory is freed.

#include <memory>
#include <type_traits>

#include "engine/core/Delegate.h"

namespace engine {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target)  // NOLINT: implicit on purpose, like a pointer
      : target_(target) {
    if (target) life_ = static_cast<const Trackable*>(target)->LifeToken();
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT: implicit on purpose

  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other)  // NOLINT: implicit on purpose, like a pointer
      : target_(other.Get()) {
    if (target_) life_ = static_cast<const Trackable*>(target_)->LifeToken();
  }

  T* Get() const { return life_.expired() ? nullptr : target_; }
  bool IsAlive() const { return !life_.expired(); }
  explicit operator bool() const { return IsAlive(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() { *this = Ref(); }

  // Two handles are equal when they name the same target, whether or not it still lives.
  friend bool operator==(const Ref& a, const Ref& b) { return a.target_ == b.target_; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
