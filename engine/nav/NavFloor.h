#pragma once
// The walkable floor of a park and the boxes that stand on it: the input of a navigation mesh build.

#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

struct NavBox {
  Vec3 min;
  Vec3 max;
};

class NavFloor {
 public:
  // A floor triangle; either winding is accepted, too steep ones are left out when the mesh is built.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
  // A flat rectangle at height y between two corners on the ground plane.
  void AddRect(float minX, float minZ, float maxX, float maxZ, float y);
  // A box that blocks every floor surface inside its footprint, from its bottom to its top.
  void AddObstacle(Vec3 center, Vec3 size);

  bool Empty() const { return triangles_.empty(); }
  // x, y, z of each vertex in turn.
  const std::vector<float>& Vertices() const { return vertices_; }
  // Three vertex indices per triangle.
  const std::vector<int>& Triangles() const { return triangles_; }
  const std::vector<NavBox>& Obstacles() const { return obstacles_; }

 private:
  int AddVertex(Vec3 v);

  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<NavBox> obstacles_;
};

}  // namespace engine
