#pragma once
// A colour of four single-precision channels in [0, 1]: red, green, blue and alpha.

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  friend constexpr bool operator==(Color x, Color y) = default;
};

}  // namespace engine
