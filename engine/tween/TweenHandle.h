#pragma once
// A handle to a tween that reads as empty once the tween has completed or been killed.

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& tween)  // NOLINT: implicit on purpose, so a factory's result can be stored directly
      : tween_(&tween), life_(tween.LifeToken()) {}

  Tween* Get() const { return life_.expired() ? nullptr : tween_; }
  bool IsActive() const { return !life_.expired(); }
  explicit operator bool() const { return IsActive(); }
  Tween* operator->() const { return Get(); }

  // Kills the tween if it still runs, then empties the handle.
  void Kill(bool complete = false) {
    if (Tween* tween = Get()) tween->Kill(complete);
    Reset();
  }
  void Reset() { *this = TweenHandle(); }

 private:
  Tween* tween_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
