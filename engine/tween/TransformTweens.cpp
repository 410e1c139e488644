// The transform tweens of the registry.
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The angle from `from` to `to` the short way round, in (-180, 180].
float ShortDelta(float from, float to) {
  // The remainder lies strictly between -360 and 360, so one correction is enough. From 350 to 10
  // the remainder is -340, which becomes 20; exactly -180 becomes 180.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  return delta;
}

}  // namespace

Tween& Tweens::Move(SceneObject& object, Vec3 to, float duration) {
  // The lambda can hold a plain reference because the object is also the target, and the tween
  // checks the target's life token before it applies a value.
  return To(object, object.position(), to, duration, [&object](const Vec3& p) { object.SetPosition(p); });
}

Tween& Tweens::LocalMove(SceneObject& object, Vec3 to, float duration) {
  return To(object, object.localPosition(), to, duration, [&object](const Vec3& p) { object.SetLocalPosition(p); });
}

Tween& Tweens::LocalMoveX(SceneObject& object, float x, float duration) {
  return To(object, object.localPosition().x, x, duration, [&object](const float& value) {
    // The position is read afresh at each step and only x is replaced, so y and z stay free for
    // other code to change while this runs.
    Vec3 p = object.localPosition();
    p.x = value;
    object.SetLocalPosition(p);
  });
}

Tween& Tweens::Scale(SceneObject& object, Vec3 to, float duration) {
  return To(object, object.localScale(), to, duration, [&object](const Vec3& s) { object.SetLocalScale(s); });
}

Tween& Tweens::Scale(SceneObject& object, float uniform, float duration) {
  return Scale(object, Vec3{uniform, uniform, uniform}, duration);
}

Tween& Tweens::LocalRotate(SceneObject& object, Vec3 eulerTo, float duration, RotateMode mode) {
  const Vec3 from = object.localEulerAngles();
  Vec3 to = eulerTo;
  if (mode == RotateMode::Fast) {
    // The end is the start plus the short turn, not eulerTo itself. From 350 to 10 it becomes 370,
    // so the angle rises through 360 instead of falling back through 340.
    to = from + Vec3{ShortDelta(from.x, eulerTo.x), ShortDelta(from.y, eulerTo.y), ShortDelta(from.z, eulerTo.z)};
  }
  return To(object, from, to, duration, [&object](const Vec3& e) { object.SetLocalEulerAngles(e); });
}

Tween& Tweens::LocalRotateBy(SceneObject& object, Vec3 eulerBy, float duration) {
  const Vec3 from = object.localEulerAngles();
  // The sum is not shortened: 720 degrees turns the object twice.
  return To(object, from, from + eulerBy, duration, [&object](const Vec3& e) { object.SetLocalEulerAngles(e); });
}

Tween& Tweens::Path(SceneObject& object, const std::vector<Vec3>& waypoints, float duration, PathType type,
                    int resolution) {
  // The start point and the setter must use the same space, here world space, or the object would
  // jump on the first step.
  return Add(std::make_unique<PathTween>(object, object.position(), waypoints, duration, type, resolution,
                                         [&object](const Vec3& p) { object.SetPosition(p); }));
}

Tween& Tweens::LocalPath(SceneObject& object, const std::vector<Vec3>& waypoints, float duration, PathType type,
                         int resolution) {
  // Start and setter are both local here, so the waypoints are read in the parent's space as well.
  return Add(std::make_unique<PathTween>(object, object.localPosition(), waypoints, duration, type, resolution,
                                         [&object](const Vec3& p) { object.SetLocalPosition(p); }));
}

Tween& Tweens::ShakePosition(SceneObject& object, float duration, float strength, int vibrato, float randomness,
                             bool fadeOut) {
  // Each step writes the position read here plus an offset, so other changes to the local position
  // are overwritten while the shake runs. The linear ease spaces the offsets evenly in time; the
  // default OutQuad would pass three quarters of them in the first half.
  return Add(std::make_unique<ShakeTween>(object, object.localPosition(), duration, strength, vibrato, randomness,
                                          fadeOut, [&object](const Vec3& p) { object.SetLocalPosition(p); }))
      .WithEase(Ease::Linear);
}

}  // namespace engine
