#pragma once
// Display state the game sets and the backend honours: the target frame rate, whether the screen may
// dim and sleep while the game runs, which shadows the world casts, and the render scale (the world drawn
// into a target that many times the screen's width and height, then scaled up to the screen).

#include "engine/render/ShadowMode.h"

namespace engine {

class DisplaySettings {
 public:
  // The platform default: no target, the backend picks its own rate.
  static constexpr int kNoTargetFrameRate = -1;
  // The smallest render scale on either axis; a larger one is taken as 1.
  static constexpr float kMinRenderScale = 0.1f;

  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool neverSleep();
  static void SetNeverSleep(bool neverSleep);

  // HardAndSoft until set.
  static ShadowMode shadowMode();
  static void SetShadowMode(ShadowMode mode);

  // (1, 1) until set. Each factor is kept within [kMinRenderScale, 1]; a factor that is not a number
  // counts as 1.
  static float renderScaleX();
  static float renderScaleY();
  static void SetRenderScale(float x, float y);

  static void Reset();
};

}  // namespace engine
