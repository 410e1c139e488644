#pragma once
// A straight move of one point over a duration with the tween library's default ease, advanced by its
// owner on scaled frame time. It lives inside its owner, so starting and stopping it never allocates and
// a stopped move can never call back.

#include <algorithm>

#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"

class FlyMove {
 public:
  void Start(engine::Vec3 from, engine::Vec3 to, float duration) {
    from_ = from;
    to_ = to;
    duration_ = duration;
    elapsed_ = 0.0f;
    running_ = true;
  }
  // Stops without reaching the end.
  void Kill() { running_ = false; }
  bool IsRunning() const { return running_; }
  float duration() const { return duration_; }

  // Advances by dt seconds and gives the point for the new time; the move stops once it reaches the end
  // (at once for a duration of 0 or less).
  engine::Vec3 Advance(float dt) {
    elapsed_ += dt;
    const float t = duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    if (t >= 1.0f) {
      running_ = false;
      return to_;
    }
    return from_ + (to_ - from_) * engine::Evaluate(engine::kDefaultEase, t);
  }

 private:
  engine::Vec3 from_;
  engine::Vec3 to_;
  float duration_ = 0.0f;
  float elapsed_ = 0.0f;
  bool running_ = false;
};
