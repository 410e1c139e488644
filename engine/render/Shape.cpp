#include "engine/render/Shape.h"

#include <cstddef>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<Shape> registerShape;
}  // namespace

int ShapeMesh::triangleCount() const {
  std::size_t indices = 0;
  for (const auto& part : parts) indices += part.size();
  return static_cast<int>(indices / 3);
}

void Shape::BindFields(TemplateFields& fields) { fields("color", color); }

}  // namespace engine
