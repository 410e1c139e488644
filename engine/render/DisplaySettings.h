#pragma once
// Display state the game sets and the backend honours: the target frame rate and whether the screen may
// dim and sleep while the game runs.

namespace engine {

class DisplaySettings {
 public:
  // The platform default: no target, the backend picks its own rate.
  static constexpr int kNoTargetFrameRate = -1;

  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool neverSleep();
  static void SetNeverSleep(bool neverSleep);
  static void Reset();
};

}  // namespace engine
