#pragma once
// Triangle meshes of the basic shapes, centred on the origin (the plane on y = 0), with texture places.
// Every triangle's normal, Cross(b - a, c - a), points outwards. Planes are cut into cells of at most four
// units a side (eight a side at most).

#include <vector>

#include "engine/math/Vec3.h"
#include "engine/render/Shape.h"

namespace engine::shape_meshes {

ShapeMesh Box(Vec3 size);
ShapeMesh Plane(float width, float depth);
ShapeMesh Cylinder(float diameter, float height);
ShapeMesh Sphere(float diameter);
// A cylinder with half spheres for ends; the height includes them.
ShapeMesh Capsule(float diameter, float height);
// A round pipe through the points (at least two); no mesh for fewer.
ShapeMesh Tube(const std::vector<Vec3>& points, float diameter);

}  // namespace engine::shape_meshes
