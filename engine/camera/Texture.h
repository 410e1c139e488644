#pragma once
// A picture the renderer can draw (a camera background, say), by asset name and size in pixels, and
// optionally the resource path of its image file; without one the windowed backend draws a flat colour.
// A texture without a name is none.

#include <string>

namespace engine {

class TemplateFields;

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  // Below the resources root ("Tidewell/Textures/park_bg.bmp"); empty for none.
  std::string image;

  bool empty() const { return name.empty(); }
  void BindFields(TemplateFields& fields);
};

}  // namespace engine
