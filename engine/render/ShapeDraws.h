#pragma once
// A list of draws that a camera runs besides its own layers: each draws one part of a shape with a flat
// material. Filled by its owner, emptied and refilled as it likes.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Shape.h"
#include "engine/scene/Ref.h"

namespace engine {

// A material that draws everything in the flat colour of its shader (an asset name).
struct FlatMaterial {
  std::string shader;
};

struct ShapeDraw {
  Ref<Shape> shape;
  std::shared_ptr<const FlatMaterial> material;
  int part = 0;
};

class ShapeDraws {
 public:
  void Clear() { draws_.clear(); }
  void Add(Shape& shape, std::shared_ptr<const FlatMaterial> material, int part) {
    draws_.push_back({Ref<Shape>(shape), std::move(material), part});
  }
  const std::vector<ShapeDraw>& draws() const { return draws_; }

 private:
  std::vector<ShapeDraw> draws_;
};

}  // namespace engine
