/*
 * Keeps the list of active shapes and builds each shape's mesh on demand. Activation and
 * deactivation add a shape to the list and take it off, and Shown hands the list out. DrawnMesh
 * compares the current kind, size and path with those of the last build and makes a new mesh only
 * when they differ.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/anim/Spline.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<Shape> registerShape;

// World length between the rings of a tube, and the most rings one has.
constexpr float kTubeStep = 0.5f;
constexpr int kTubeMostRings = 96;

EnabledList<Shape>& Registry() {
  // Made on first use, so it does not depend on the order in which static objects are initialised.
  static EnabledList<Shape> shapes;
  return shapes;
}

}  // namespace

const std::vector<Ref<Shape>>& Shape::Shown() {
  return Registry().Live();
}

void Shape::OnActivated() { Registry().Add(*this); }

void Shape::OnDeactivated() {
  // A shape off the list is no longer reached through Shown, so an old true would otherwise
  // linger.
  seen_ = false;
  Registry().Remove(*this);
}

int ShapeMesh::triangleCount() const {
  std::size_t indices = 0;
  for (const auto& part : parts) indices += part.size();
  // Parts of 6 and 30 indices make 36 / 3 = 12 triangles.
  return static_cast<int>(indices / 3);
}

void Shape::BindFields(TemplateFields& fields) {
  fields("color", color);
  fields("kind", kind);
  fields("size", size);
  fields("shading", shading);
  fields("texture", texture);
  fields("path", path);
}

const ShapeMesh* Shape::DrawnMesh() {
  // A mesh set by code is returned as it is, possibly null, and the built one stays cached.
  if (kind == ShapeKind::Mesh) return mesh.get();
  const Spline* spline = kind == ShapeKind::Tube ? path.Get() : nullptr;
  // A tube depends on where its curve lies from the shape; other kinds on their size alone.
  const Vec3 pathPlace = spline ? sceneObject().WorldToLocal(spline->sceneObject().position()) : Vec3::Zero();
  // Without a spline the place is zero and the stored points must be empty, so a tube that loses
  // its path is built again.
  const bool same = builtMesh_ && kind == built_.kind && size == built_.size && pathPlace == built_.pathPlace &&
                    (spline ? spline->points() == built_.pathPoints : built_.pathPoints.empty());
  if (same) return builtMesh_.get();
  Built wanted{kind, size, spline ? spline->points() : std::vector<Vec3>{}, pathPlace};
  ShapeMesh made;
  switch (kind) {
    case ShapeKind::Box: made = shape_meshes::Box(size); break;
    case ShapeKind::Plane: made = shape_meshes::Plane(size.x, size.z); break;
    case ShapeKind::Cylinder: made = shape_meshes::Cylinder(size.x, size.y); break;
    case ShapeKind::Sphere: made = shape_meshes::Sphere(size.x); break;
    case ShapeKind::Capsule: made = shape_meshes::Capsule(size.x, size.y); break;
    case ShapeKind::Tube: {
      std::vector<Vec3> points;
      if (spline && spline->length() > 0.0f) {
        const float length = spline->length();
        // A length of 3.2 gives ceil(6.4) + 1 = 8 rings. From 47.5 on the count stays at 96 and
        // the rings move further apart.
        const int rings = std::clamp(static_cast<int>(std::ceil(length / kTubeStep)) + 1, 2, kTubeMostRings);
        for (int i = 0; i < rings; ++i) {
          // Runs from exactly 0 to 1, so both ends of the curve get a ring; the minimum of two
          // rings keeps the divisor above zero.
          const float share = static_cast<float>(i) / static_cast<float>(rings - 1);
          points.push_back(sceneObject().WorldToLocal(spline->PointAtDistance(share * length)));
        }
      }
      // With no path, or one of zero length, the point list is empty here.
      made = shape_meshes::Tube(points, size.x);
      break;
    }
    case ShapeKind::Mesh: break;
  }
  built_ = std::move(wanted);
  // Releases the mesh built before, so a pointer from an earlier call must not be kept across this
  // one.
  builtMesh_ = std::make_shared<const ShapeMesh>(std::move(made));
  return builtMesh_.get();
}

}  // namespace engine
