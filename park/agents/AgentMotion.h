#pragma once
// How the park's agents move: a walk along a navigation path, a straight walk through a middle point to
// an end point, single straight steps and smooth turns toward where they go. Each agent owns one and
// gives it its own step length, speed multiplier and arrival distances.

#include <initializer_list>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Tidewell {

class AgentMotion {
 public:
  // Which direction a turn aims along: the horizontal one, or the full one with the height difference.
  enum class Aim { Horizontal, Full };

  static constexpr float kArriveDis = 0.02f;
  // A straight walk starts at once when its start point is this close.
  static constexpr float kDirectStartDis = 0.1f;
  static constexpr float kDefaultRotationTime = 0.2f;

  AgentMotion() { _paths.reserve(kReservedCorners); }

  // The next navigation walk computes a new path.
  void ResetPath() { _pathIndex = -1; }
  // One frame of the navigation walk toward target, by at most step; true once the object stands on the
  // target or on the last corner. A missing path is logged and tried again on the next call.
  bool MoveByNav(engine::SceneObject& moved, engine::Vec3 target, float step, float speedMulti, Aim aim);

  // Turns toward target by the damped smoother, smooth time mRotationTime / speedMulti; the heading
  // stays when the frame time is 0 or the target lies straight above or below.
  void SetOrientation(engine::SceneObject& moved, engine::Vec3 target, float speedMulti, Aim aim = Aim::Horizontal);
  // SetOrientation for an object known to stand at from.
  void Turn(engine::SceneObject& moved, engine::Vec3 from, engine::Vec3 target, float speedMulti, Aim aim);
  // One straight step toward target, at most step long; the new position.
  static engine::Vec3 StepToward(engine::SceneObject& moved, engine::Vec3 target, float step);
  // Sets the object's local rotation to yaw degrees around the up axis.
  static void SetYaw(engine::SceneObject& moved, float yaw);
  static bool Within(engine::Vec3 a, engine::Vec3 b, float distance) {
    return (a - b).SqrMagnitude() < distance * distance;
  }
  // The point's position, or fallback while the template leaves the point empty.
  static engine::Vec3 PositionOr(const engine::Ref<engine::SceneObject>& point, engine::Vec3 fallback) {
    const engine::SceneObject* object = point.Get();
    return object ? object->position() : fallback;
  }
  // Sets every one of the agent's bool parameters false, then the named one (none: null) true.
  static void SetOnlyBool(engine::Animator& animator, std::initializer_list<const char*> parameters, const char* name);

  // The straight walk: through mid to final. Begin it after the walk to its start.
  void BeginDirectMove(engine::Vec3 mid, engine::Vec3 final);
  // One frame of it: turn toward the current target, step toward it, and once closer than reach either
  // arrive (true) at the end point or aim at the end point.
  bool StepDirectMove(engine::SceneObject& moved, float step, float reach, float speedMulti);

  float mRotationTime = kDefaultRotationTime;
  engine::Vec3 mDirectMoveMidPos;
  engine::Vec3 mDirectMoveFinalPos;
  engine::Vec3 mCurDirectMoveTargetPos;

 private:
  static constexpr std::size_t kReservedCorners = 32;

  std::vector<engine::Vec3> _paths;
  int _pathIndex = -1;
  float _refRotationVelocity = 0.0f;
};

}  // namespace Tidewell
