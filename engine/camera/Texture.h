#pragma once
// A picture the renderer can draw (a camera background, say), by asset name and size in pixels.

#include <string>

namespace engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
};

}  // namespace engine
