#pragma once
// The world as a camera sees it, as flat triangles for a backend to fill: the active, enabled shapes on
// the camera's layers, each face projected to the screen, faces that turn their back to the camera left
// out (unless the shape is two-sided), as are those wholly off the screen or smaller than a pixel; those
// crossing the near plane are cut at it. The rest in drawing order: planes first, as the floor under
// everything else, lower ones first and each far to near; then the other faces far to near. Per-face
// shading darkens a face by how far it turns from a fixed light above, in front and to the left. Each
// shape looked at learns whether it was seen.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

class Camera;
struct Sprite;

struct WorldTriangle {
  // Screen pixels from the top left.
  Vec2 corners[3];
  // Texture places from the top left of the texture.
  Vec2 uvs[3];
  Color color;
  // Null for the colour alone.
  const Sprite* texture = nullptr;
};

class WorldDrawing {
 public:
  // The camera's view of the scene, replacing the last one.
  void Collect(const Camera& camera);
  const std::vector<WorldTriangle>& triangles() const { return triangles_; }
  // How many of the triangles, from the first, are the floor's; shadows go over them.
  std::size_t floorCount() const { return floors_; }

 private:
  // A triangle's place in the drawing order, by its index among the collected.
  struct Order {
    bool floor;
    float height;
    float depth;
    std::uint32_t index;
  };
  // One shape's corners in view space.
  std::vector<Vec3> view_;
  std::vector<Order> order_;
  std::vector<WorldTriangle> collected_;
  std::vector<WorldTriangle> triangles_;
  std::size_t floors_ = 0;
};

}  // namespace engine
