#pragma once
// A shake: the value jumps between random offsets around where it started, `vibrato` times a second,
// each new direction at most `randomness` degrees away from the reverse of the last, and ends back at
// the start. With fade-out the offsets shrink toward the end.

#include <functional>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

namespace engine {

class ShakeTween final : public Tween {
 public:
  using Setter = std::function<void(const Vec3&)>;

  ShakeTween(const Trackable& target, Vec3 origin, float duration, float strength, int vibrato, float randomness,
             bool fadeOut, Setter setter);

  // The offsets passed through, the first and last being zero.
  const std::vector<Vec3>& offsets() const { return offsets_; }

 protected:
  void Apply(float progress) override;

 private:
  Vec3 origin_;
  std::vector<Vec3> offsets_;
  Setter setter_;
};

}  // namespace engine
