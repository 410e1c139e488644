#pragma once
// The screen's size in pixels, set by the backend (the window) or by tests; a phone in portrait until then.

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int width();
  static int height();
  // Sizes below one pixel become one pixel.
  static void SetSize(int width, int height);
  static void Reset();
};

}  // namespace engine
