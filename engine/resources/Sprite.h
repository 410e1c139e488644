#pragma once
// One sprite of an atlas description: its name, its resource path, its size in pixels and either a flat
// colour or an image file beside the atlas (an SVG image without a size in the atlas gives its own). The
// windowed backend draws what it has.

#include <string>

#include "engine/math/Color.h"

namespace engine {

struct Sprite {
  std::string name;
  // The atlas's folder + "/" + name, as it was written.
  std::string path;
  int width = 0;
  int height = 0;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // A file name relative to the atlas's folder; empty for a flat colour.
  std::string image;
};

}  // namespace engine
