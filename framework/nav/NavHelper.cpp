/*
 * Each MoveByNav call tests for arrival, searches a path if none is held, steps toward the current
 * corner and then turns. _pathIndex carries the state between calls: -1 asks for a search, 0 and
 * up is the corner being approached. ResetTarget only sets it to -1, so the search itself waits
 * for the next move.
 */
#include "framework/nav/NavHelper.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/SmoothDamp.h"
#include "engine/math/Vec3Text.h"
#include "engine/nav/NavMeshLibrary.h"

namespace Pebblekit {

using engine::Vec3;

namespace {

// Compares squares to spare a square root; the bound is exclusive, so a distance of 0 never
// matches.
bool Within(Vec3 a, Vec3 b, float distance) { return (a - b).SqrMagnitude() < distance * distance; }

}  // namespace

void NavHelper::ResetTarget(Vec3 target) {
  mTarget = target;
  // Target and object both drop to y = 0, so the arrival test measures horizontal distance alone.
  if (mFixed2Zero) {
    mTarget.y = 0.0f;
    if (engine::SceneObject* moved = transform.Get()) {
      const Vec3 position = moved->position();
      moved->SetPosition({position.x, 0.0f, position.z});
    }
  }
  _pathIndex = -1;
}

bool NavHelper::SearchPath(engine::SceneObject& moved) {
  const Vec3 start = moved.position();
  if (!engine::NavMeshLibrary::CalculatePath(start, mTarget, _paths)) {
    engine::Log::Info(engine::Culture::Format("CalculatePath {0} {1} {2} no path", moved.name(),
                                              engine::ToText(start), engine::ToText(mTarget)));
    return false;
  }
  // The mesh lies a voxel or so above the floor it was built from.
  if (mFixed2Zero) {
    for (Vec3& corner : _paths) corner.y = 0.0f;
  }
  _pathIndex = 0;
  return true;
}

bool NavHelper::MoveByNav(double speed, float rotationTime, float speedMulti) {
  engine::SceneObject* moved = transform.Get();
  if (!moved) return false;
  if (Within(moved->position(), mTarget, mStopDis)) {
    moved->SetPosition(mTarget);
    return true;
  }
  // A failed search leaves _pathIndex at -1, so the next call that gets here searches again.
  if (_pathIndex == -1 && !SearchPath(*moved)) return false;
  const int cornerCount = static_cast<int>(_paths.size());
  if (_pathIndex >= cornerCount) {
    moved->SetPosition(mTarget);
    return true;
  }
  Vec3 corner = _paths[static_cast<std::size_t>(_pathIndex)];
  if (Within(moved->position(), corner, mStopDis)) {
    ++_pathIndex;
    if (_pathIndex == cornerCount) {
      moved->SetPosition(corner);
      return true;
    }
    corner = _paths[static_cast<std::size_t>(_pathIndex)];
  }
  // With a frame of 0.02 s, speed 5 and speedMulti 2 the step is 0.2 units.
  const float step = static_cast<float>(engine::Time::frameDelta() * speed * speedMulti);
  moved->SetPosition(Vec3::MoveTowards(moved->position(), corner, step));
  Turn(*moved, corner, rotationTime, speedMulti);
  return false;
}

void NavHelper::Turn(engine::SceneObject& moved, Vec3 toward, float rotationTime, float speedMulti) {
  const Vec3 direction = toward - moved.position();
  const float yaw = moved.eulerAngles().y;
  // Standing on the corner gives no direction: keep the heading rather than swing to world forward.
  const float wanted =
      direction.SqrMagnitude() > 0.0f ? Vec3::SignedAngle(Vec3::Forward(), direction, Vec3::Up()) : yaw;
  // The division makes turning keep pace with walking: 0.3 s at speedMulti 2 becomes 0.15 s.
  // _refRotationVelocity carries the turning speed from frame to frame.
  const float turned =
      engine::SmoothDampAngle(yaw, wanted, _refRotationVelocity, rotationTime / speedMulti, engine::Time::frameDelta());
  moved.SetEulerAngles({0.0f, turned, 0.0f});
}

}  // namespace Pebblekit
