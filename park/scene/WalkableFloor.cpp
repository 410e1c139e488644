/*
 * Builds the navigation floor of a template: each walkable rectangle goes in as two world-space
 * triangles, then the obstacles under the same root are applied to that floor.
 */
#include "park/scene/WalkableFloor.h"

#include "park/scene/NavObstacle.h"

namespace Tidewell {

void WalkableFloor::AddTo(engine::NavFloor& floor) const {
  const engine::SceneObject& object = sceneObject();
  // Half extents, with mSize.y running along z: a size of 4 by 6 has its corners at x -2 and 2, z
  // -3 and 3.
  const float x = mSize.x * 0.5f;
  const float z = mSize.y * 0.5f;
  const engine::Vec3 a = object.LocalToWorld({-x, 0.0f, -z});
  const engine::Vec3 b = object.LocalToWorld({x, 0.0f, -z});
  const engine::Vec3 c = object.LocalToWorld({x, 0.0f, z});
  const engine::Vec3 d = object.LocalToWorld({-x, 0.0f, z});
  floor.AddTriangle(a, b, c);
  floor.AddTriangle(a, c, d);
}

engine::NavFloor WalkableFloor::FloorOf(const engine::SceneObject& root) {
  engine::NavFloor floor;
  for (const WalkableFloor* part : root.FindComponentsBelow<WalkableFloor>(true)) part->AddTo(floor);
  for (const NavObstacle* obstacle : root.FindComponentsBelow<NavObstacle>(true)) obstacle->AddTo(floor);
  return floor;
}

}  // namespace Tidewell
