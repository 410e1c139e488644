#pragma once
// Taps on the world: the pointer goes down and up again, off the UI both times, having travelled at most
// a fiftieth of the screen's width (more is a drag, which pans the camera). Each tap reaches the handler
// as the ray of the world camera through the release point. The frame loop looks once per frame, after
// the input is applied.

#include <functional>

#include "engine/math/Vec2.h"
#include "engine/physics/Ray.h"

namespace engine {

class WorldTap {
 public:
  using Handler = std::function<void(const Ray& ray, Vec2 screen)>;

  // One handler; null for none.
  static void SetHandler(Handler handler);
  static void BeginFrame();
  // Forgets the handler and a pointer held; for tests.
  static void Reset();
};

}  // namespace engine
