#pragma once
// Easing curves: map the linear progress of a tween, 0 to 1, to the progress of its value.

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
};

// The ease a tween has unless it is given another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress of t in [0, 1]; 0 gives 0 and 1 gives 1 for every ease (Back overshoots between).
float Evaluate(Ease ease, float t);

}  // namespace engine
