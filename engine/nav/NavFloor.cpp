/*
 * Collects floor triangles and obstacle boxes in flat arrays for the mesh build. Each triangle
 * stores its own three vertices; shared corners are not merged.
 */
#include "engine/nav/NavFloor.h"

#include <cmath>

namespace engine {

int NavFloor::AddVertex(Vec3 v) {
  const int index = static_cast<int>(vertices_.size() / 3);
  vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
  return index;
}

void NavFloor::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  const int ia = AddVertex(a);
  const int ib = AddVertex(b);
  const int ic = AddVertex(c);
  triangles_.insert(triangles_.end(), {ia, ib, ic});
}

void NavFloor::AddRect(float minX, float minZ, float maxX, float maxZ, float y) {
  const Vec3 a{minX, y, minZ};
  const Vec3 b{minX, y, maxZ};
  const Vec3 c{maxX, y, maxZ};
  const Vec3 d{maxX, y, minZ};
  // Both halves share the diagonal a to c.
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void NavFloor::AddObstacle(Vec3 center, Vec3 size) {
  // Absolute values keep min at or below max for negative sizes.
  const Vec3 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
  obstacles_.push_back({center - half, center + half});
}

}  // namespace engine
