#pragma once
// The frame clock: scaled and unscaled frame time and time since start, advanced only by the frame loop.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Scaled frame time of the current frame (unscaled times clockRate).
  static float frameDelta();
  static float realFrameDelta();
  // Scaled and unscaled seconds since start.
  static double elapsed();
  static double realElapsed();
  static float clockRate();
  // 0 freezes scaled time; negative values are treated as 0.
  static void SetClockRate(float scale);
  static std::int64_t frameIndex();

  // Called once per frame by the frame loop, before anything else runs.
  static void Advance(float unscaledDelta);
  static void Reset();
};

}  // namespace engine
