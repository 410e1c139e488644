#pragma once
// The tween registry: makes and owns every tween, advances them in the frame's tween phase, and finds
// them by target to pause, resume, rewind or kill them together.

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweens {
 public:
  // A float or vector value of `target` from `from` to `to`; the setter is never called once the target
  // is destroyed.
  static Tween& To(const Trackable& target, float from, float to, float duration, std::function<void(const float&)> setter);
  static Tween& To(const Trackable& target, Vector3 from, Vector3 to, float duration,
                   std::function<void(const Vector3&)> setter);

  // The alpha of anything with alpha() and SetAlpha(float): canvas groups, images, texts.
  template <typename T>
  static Tween& Fade(T& target, float to, float duration) {
    return To(target, target.alpha(), to, duration, [&target](const float& alpha) { target.SetAlpha(alpha); });
  }

  // Takes ownership of a tween built elsewhere; it runs from the next tween phase.
  static Tween& Add(std::unique_ptr<Tween> tween);

  // Frame phase: every tween advances by the scaled or unscaled frame time, in the order they were made.
  // Tweens made meanwhile (by a completion action, say) start with the next phase.
  static void Update();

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
