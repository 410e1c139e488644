#pragma once
// A shape the world drawing shows on its object: a triangle mesh in one colour, optionally textured.
// The mesh is either set by code (kind Mesh) or built from the kind and size read from the template:
//   Box: size is the edge lengths; Cylinder and Capsule: size.x the diameter, size.y the height (along y);
//   Sphere: size.x the diameter; Plane: size.x by size.z on y = 0, facing up; Tube: a round pipe of
//   diameter size.x along the spline `path` (slides), open at both ends and seen from both sides.
// Flat shading draws every face in the colour; PerFace darkens faces turned away from the light.
// A shape without a mesh draws nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Spline;
class TemplateFields;
struct Sprite;

TIDEWELL_ENUM(ShapeKind, int, Mesh = 0, Box, Cylinder, Sphere, Capsule, Plane, Tube)
TIDEWELL_ENUM(ShapeShading, int, Flat = 0, PerFace)

// Corner positions in the object's space, optionally a texture place per corner (0..1 from the bottom
// left), and, per part, three corner indices per triangle.
struct ShapeMesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<std::vector<std::uint32_t>> parts;

  // The indices of all parts ÷ 3.
  int triangleCount() const;
  int vertexCount() const { return static_cast<int>(vertices.size()); }
};

class Shape : public Component {
 public:
  std::shared_ptr<const ShapeMesh> mesh;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  ShapeKind kind = ShapeKind::Mesh;
  Vec3 size{1.0f, 1.0f, 1.0f};
  ShapeShading shading = ShapeShading::PerFace;
  // Drawn over the faces, tinted by the colour; none for the colour alone.
  const Sprite* texture = nullptr;
  // The curve a tube follows.
  Ref<Spline> path;

  // The mesh to draw: the one set by code for kind Mesh, else the one built from the kind, size and
  // path, made again when one of them changes. Null when there is none.
  const ShapeMesh* DrawnMesh();
  // Whether faces seen from behind are drawn too (tubes and code meshes, which may be open).
  bool TwoSided() const { return kind == ShapeKind::Mesh || kind == ShapeKind::Tube; }
  // Whether the latest world drawing that looked at it showed any of its faces.
  bool seen() const { return seen_; }
  void SetSeen(bool seen) { seen_ = seen; }

  void BindFields(TemplateFields& fields);

  // The shapes on active objects that are enabled, in the order they became so; those of objects a scene
  // reset dropped are left out on the next call.
  static const std::vector<Ref<Shape>>& Shown();

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  struct Built {
    ShapeKind kind = ShapeKind::Mesh;
    Vec3 size;
    std::vector<Vec3> pathPoints;
    // The curve's object in the shape's space.
    Vec3 pathPlace;
  };
  Built built_;
  std::shared_ptr<const ShapeMesh> builtMesh_;
  bool seen_ = false;
};

}  // namespace engine
