#pragma once
// The frame clock: scaled and unscaled frame time and time since start, advanced only by the frame loop.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Scaled frame time of the current frame (unscaled times timeScale).
  static float deltaTime();
  static float unscaledDeltaTime();
  // Scaled and unscaled seconds since start.
  static double time();
  static double unscaledTime();
  static float timeScale();
  // 0 freezes scaled time; negative values are treated as 0.
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();

  // Called once per frame by the frame loop, before anything else runs.
  static void Advance(float unscaledDelta);
  static void Reset();
};

}  // namespace engine
