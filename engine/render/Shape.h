#pragma once
// A shape the world drawing shows on its object: a triangle mesh in one flat colour. A shape without a
// mesh draws nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace engine {

class TemplateFields;

// Corner positions in the object's space and, per part, three corner indices per triangle.
struct ShapeMesh {
  std::vector<Vec3> vertices;
  std::vector<std::vector<std::uint32_t>> parts;

  // The indices of all parts ÷ 3.
  int triangleCount() const;
  int vertexCount() const { return static_cast<int>(vertices.size()); }
};

class Shape : public Component {
 public:
  std::shared_ptr<const ShapeMesh> mesh;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};

  void BindFields(TemplateFields& fields);
};

}  // namespace engine
