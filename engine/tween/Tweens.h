#pragma once
// The tween registry: makes and owns every tween, advances them in the frame's tween phase, and finds
// them by target to pause, resume, rewind or kill them together.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Vec3.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;

enum class RotateMode {
  Fast,           // each angle the short way round
  FastBeyond360,  // each angle straight from start to end, full turns included
};

class Tweens {
 public:
  // A float or vector value of `target` from `from` to `to`; the setter is never called once the target
  // is destroyed.
  static Tween& To(const Trackable& target, float from, float to, float duration, std::function<void(const float&)> setter);
  static Tween& To(const Trackable& target, Vec3 from, Vec3 to, float duration,
                   std::function<void(const Vec3&)> setter);

  // The alpha of anything with alpha() and SetAlpha(float): canvas groups, images, texts.
  template <typename T>
  static Tween& Fade(T& target, float to, float duration) {
    return To(target, target.alpha(), to, duration, [&target](const float& alpha) { target.SetAlpha(alpha); });
  }

  // Transform tweens; the object is the target. Start values are read when the tween is made.
  static Tween& Move(SceneObject& object, Vec3 to, float duration);
  static Tween& LocalMove(SceneObject& object, Vec3 to, float duration);
  static Tween& LocalMoveX(SceneObject& object, float x, float duration);
  static Tween& Scale(SceneObject& object, Vec3 to, float duration);
  static Tween& Scale(SceneObject& object, float uniform, float duration);
  static Tween& LocalRotate(SceneObject& object, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  // Turns by the given angles from where the object stands, full turns included.
  static Tween& LocalRotateBy(SceneObject& object, Vec3 eulerBy, float duration);
  // World-space path through the waypoints, starting at the object's position.
  static Tween& Path(SceneObject& object, const std::vector<Vec3>& waypoints, float duration,
                     PathType type = PathType::CatmullRom, int resolution = 10);
  static Tween& LocalPath(SceneObject& object, const std::vector<Vec3>& waypoints, float duration,
                          PathType type = PathType::CatmullRom, int resolution = 10);
  // Shakes the local position (a camera's follow point, say); linear unless given another ease.
  static Tween& ShakePosition(SceneObject& object, float duration, float strength, int vibrato = 10,
                              float randomness = 90.0f, bool fadeOut = true);

  // Takes ownership of a tween built elsewhere; it runs from the next tween phase.
  static Tween& Add(std::unique_ptr<Tween> tween);

  // Frame phase: every tween advances by the scaled or unscaled frame time, in the order they were made.
  // Tweens made meanwhile (by a completion action, say) start with the next phase.
  static void Tick();

  // Every live tween of the target.
  static void Kill(const void* target, bool complete = false);
  static void Pause(const void* target);
  static void Play(const void* target);
  static void Rewind(const void* target);
  static std::size_t CountOf(const void* target);
  // Live tweens.
  static std::size_t Count();

  // Drops every tween without completing it; for tests.
  static void Reset();
};

}  // namespace engine
