/*
 * Moves and turns one scene object frame by frame, keeping progress between calls. The navigation
 * walk stores its corners and the index of the next one, so later calls follow the same path until
 * ResetPath. The straight walk keeps only its current target, which switches from the middle point
 * to the end point. Both turn through one damped smoother whose velocity carries over from frame
 * to frame, so an instance must serve a single object.
 */
#include "park/agents/AgentMotion.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/SmoothDamp.h"
#include "engine/math/Vec3Text.h"
#include "engine/nav/NavMeshLibrary.h"

namespace Tidewell {

using engine::Vec3;

bool AgentMotion::MoveByNav(engine::SceneObject& moved, Vec3 target, float step, float speedMulti, Aim aim) {
  const Vec3 position = moved.position();
  if (Within(position, target, kArriveDis)) {
    moved.SetPosition(target);
    return true;
  }
  // The path is computed once for the target of that call; a different target passed later needs
  // ResetPath first, or the old corners are followed.
  if (_pathIndex == -1) {
    if (!engine::NavMeshLibrary::CalculatePath(position, target, _paths)) {
      engine::Log::Info(engine::Culture::Format("CalculatePath {0} {1} {2} no path", moved.name(),
                                                engine::ToText(position), engine::ToText(target)));
      return false;
    }
    _pathIndex = 0;
  }
  const int cornerCount = static_cast<int>(_paths.size());
  // Reached when the path came back without corners, or when the walk had ended and is stepped
  // again without ResetPath.
  if (_pathIndex >= cornerCount) {
    moved.SetPosition(target);
    return true;
  }
  Vec3 corner = _paths[static_cast<std::size_t>(_pathIndex)];
  // At most one corner is passed per call, and a step ends at its corner; the rest of the step is
  // not carried over.
  if (Within(position, corner, kArriveDis)) {
    ++_pathIndex;
    if (_pathIndex == cornerCount) {
      moved.SetPosition(corner);
      return true;
    }
    corner = _paths[static_cast<std::size_t>(_pathIndex)];
  }
  const Vec3 stepped = Vec3::MoveTowards(position, corner, step);
  moved.SetPosition(stepped);
  Turn(moved, stepped, corner, speedMulti, aim);
  return false;
}

void AgentMotion::SetOrientation(engine::SceneObject& moved, Vec3 target, float speedMulti, Aim aim) {
  Turn(moved, moved.position(), target, speedMulti, aim);
}

void AgentMotion::Turn(engine::SceneObject& moved, Vec3 from, Vec3 target, float speedMulti, Aim aim) {
  const float frameDelta = engine::Time::frameDelta();
  if (frameDelta <= 0.0f) return;
  Vec3 direction = target - from;
  if (aim == Aim::Horizontal) direction.y = 0.0f;
  if (Vec3{direction.x, 0.0f, direction.z}.SqrMagnitude() <= 0.0f) return;
  const float yaw = moved.eulerAngles().y;
  const float wanted = Vec3::SignedAngle(Vec3::Forward(), direction, Vec3::Up());
  // A higher multiplier shortens the smoothing: 0.2 s at multiplier 2 becomes 0.1 s.
  const float turned =
      engine::SmoothDampAngle(yaw, wanted, _refRotationVelocity, mRotationTime / speedMulti, frameDelta);
  // Pitch and roll are set to 0, so the object stays upright even with Aim::Full.
  moved.SetEulerAngles({0.0f, turned, 0.0f});
}

Vec3 AgentMotion::StepToward(engine::SceneObject& moved, Vec3 target, float step) {
  const Vec3 stepped = Vec3::MoveTowards(moved.position(), target, step);
  moved.SetPosition(stepped);
  return stepped;
}

void AgentMotion::SetYaw(engine::SceneObject& moved, float yaw) { moved.SetLocalEulerAngles({0.0f, yaw, 0.0f}); }

void AgentMotion::SetOnlyBool(engine::Animator& animator, std::initializer_list<const char*> parameters,
                              const char* name) {
  for (const char* parameter : parameters) animator.SetBool(parameter, false);
  if (name) animator.SetBool(name, true);
}

void AgentMotion::BeginDirectMove(Vec3 mid, Vec3 final) {
  mDirectMoveMidPos = mid;
  mDirectMoveFinalPos = final;
  mCurDirectMoveTargetPos = mid;
}

bool AgentMotion::StepDirectMove(engine::SceneObject& moved, float step, float reach, float speedMulti) {
  const Vec3 position = moved.position();
  Turn(moved, position, mCurDirectMoveTargetPos, speedMulti, Aim::Horizontal);
  const Vec3 stepped = Vec3::MoveTowards(position, mCurDirectMoveTargetPos, step);
  moved.SetPosition(stepped);
  // Arrival doesn't snap: the object may end up to reach short of the point.
  if (!Within(stepped, mCurDirectMoveTargetPos, reach)) return false;
  if (mCurDirectMoveTargetPos == mDirectMoveFinalPos) return true;
  mCurDirectMoveTargetPos = mDirectMoveFinalPos;
  return false;
}

}  // namespace Tidewell
