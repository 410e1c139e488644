#pragma once
// Walks a scene object along a navigation-mesh path toward a target, a corner at a time, turning it
// smoothly to face where it goes. Call MoveByNav once per frame; a new target (ResetTarget) searches a
// new path on the next move.

#include <vector>

#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Pebblekit {

class NavHelper {
 public:
  NavHelper() = default;
  explicit NavHelper(engine::SceneObject& moved) : transform(&moved) {}

  void ResetTarget(engine::Vec3 target);
  // One frame of movement; true once the object stands on the target. Without a live object nothing
  // moves and it never arrives.
  bool MoveByNav(double speed, float rotationTime, float speedMulti);

  engine::Ref<engine::SceneObject> transform;
  engine::Vec3 mTarget;
  float mStopDis = 0.1f;
  // Keeps the walk on the ground plane y = 0.
  bool mFixed2Zero = true;

 private:
  bool SearchPath(engine::SceneObject& moved);
  void Turn(engine::SceneObject& moved, engine::Vec3 toward, float rotationTime, float speedMulti);

  std::vector<engine::Vec3> _paths;
  int _pathIndex = -1;
  float _refRotationVelocity = 0.0f;
};

}  // namespace Pebblekit
