#pragma once
// A tween that drives one value (a float or a vector) from a start to an end through a setter.

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
class ValueTween final : public Tween {
 public:
  using Setter = std::function<void(const T&)>;

  ValueTween(const Trackable& target, T from, T to, float duration, Setter setter)
      : Tween(target, duration), from_(from), to_(to), setter_(std::move(setter)) {}

 protected:
  void Apply(float progress) override { setter_(from_ + (to_ - from_) * progress); }

 private:
  T from_;
  T to_;
  Setter setter_;
};

}  // namespace engine
