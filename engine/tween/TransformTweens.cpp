// The transform tweens of the registry.
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The angle from `from` to `to` the short way round, in (-180, 180].
float ShortDelta(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  return delta;
}

}  // namespace

Tween& Tweens::Move(SceneObject& object, Vector3 to, float duration) {
  return To(object, object.position(), to, duration, [&object](const Vector3& p) { object.SetPosition(p); });
}

Tween& Tweens::LocalMove(SceneObject& object, Vector3 to, float duration) {
  return To(object, object.localPosition(), to, duration, [&object](const Vector3& p) { object.SetLocalPosition(p); });
}

Tween& Tweens::LocalMoveX(SceneObject& object, float x, float duration) {
  return To(object, object.localPosition().x, x, duration, [&object](const float& value) {
    Vector3 p = object.localPosition();
    p.x = value;
    object.SetLocalPosition(p);
  });
}

Tween& Tweens::Scale(SceneObject& object, Vector3 to, float duration) {
  return To(object, object.localScale(), to, duration, [&object](const Vector3& s) { object.SetLocalScale(s); });
}

Tween& Tweens::Scale(SceneObject& object, float uniform, float duration) {
  return Scale(object, Vector3{uniform, uniform, uniform}, duration);
}

Tween& Tweens::LocalRotate(SceneObject& object, Vector3 eulerTo, float duration, RotateMode mode) {
  const Vector3 from = object.localEulerAngles();
  Vector3 to = eulerTo;
  if (mode == RotateMode::Fast) {
    to = from + Vector3{ShortDelta(from.x, eulerTo.x), ShortDelta(from.y, eulerTo.y), ShortDelta(from.z, eulerTo.z)};
  }
  return To(object, from, to, duration, [&object](const Vector3& e) { object.SetLocalEulerAngles(e); });
}

Tween& Tweens::LocalRotateBy(SceneObject& object, Vector3 eulerBy, float duration) {
  const Vector3 from = object.localEulerAngles();
  return To(object, from, from + eulerBy, duration, [&object](const Vector3& e) { object.SetLocalEulerAngles(e); });
}

Tween& Tweens::Path(SceneObject& object, const std::vector<Vector3>& waypoints, float duration, PathType type,
                    int resolution) {
  return Add(std::make_unique<PathTween>(object, object.position(), waypoints, duration, type, resolution,
                                         [&object](const Vector3& p) { object.SetPosition(p); }));
}

Tween& Tweens::LocalPath(SceneObject& object, const std::vector<Vector3>& waypoints, float duration, PathType type,
                         int resolution) {
  return Add(std::make_unique<PathTween>(object, object.localPosition(), waypoints, duration, type, resolution,
                                         [&object](const Vector3& p) { object.SetLocalPosition(p); }));
}

Tween& Tweens::ShakePosition(SceneObject& object, float duration, float strength, int vibrato, float randomness,
                             bool fadeOut) {
  return Add(std::make_unique<ShakeTween>(object, object.localPosition(), duration, strength, vibrato, randomness,
                                          fadeOut, [&object](const Vector3& p) { object.SetLocalPosition(p); }))
      .SetEase(Ease::Linear);
}

}  // namespace engine
