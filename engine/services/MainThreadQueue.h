#pragma once
// Callbacks that outside-service stand-ins post for the main thread. They are delivered from the frame
// loop's services phase, after their latency (unscaled seconds) has passed, never inside the call that
// posted them. A callback bound to an owner is dropped once that owner is gone.

#include <cstddef>

#include "engine/core/Delegate.h"

namespace engine {

class MainThreadQueue {
 public:
  using Callback = Delegate<void()>;

  // Delivers the callback on the first services phase at least `delaySeconds` of unscaled time from now
  // (a delay of 0 means the next frame). Callbacks due on the same frame run in posting order.
  static void Post(Callback callback, double delaySeconds = 0.0);
  // Runs every callback that is due; callbacks posted while it runs wait for a later frame.
  static void Drain();
  static std::size_t Pending();
  static void Reset();
};

}  // namespace engine
