#pragma once
// A picture that a camera draws into instead of the screen, as the world drawing will make it.

#include <string>

#include "engine/core/EnumTable.h"

namespace engine {

TIDEWELL_ENUM(TargetFormat, int, Colour = 0, SingleChannel8 = 1)

struct PictureTarget {
  std::string name;
  int width = 0;
  int height = 0;
  // 0 for none.
  int depthBits = 0;
  TargetFormat format = TargetFormat::Colour;
  // Samples per pixel; 1 for none.
  int samples = 1;
  // Smooth (bilinear) or nearest sampling; edges clamped or repeated.
  bool smooth = true;
  bool clampEdges = true;
};

}  // namespace engine
