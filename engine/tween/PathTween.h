#pragma once
// A move along a path through waypoints at an even speed: a straight polyline, or a Catmull-Rom curve
// sampled into `resolution` pieces per segment. The path starts where the object stands when it is made.

#include <functional>
#include <span>

#include "engine/math/SampledPath.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

namespace engine {

class PathTween final : public Tween {
 public:
  using Setter = std::function<void(const Vec3&)>;

  PathTween(const Trackable& target, Vec3 start, std::span<const Vec3> waypoints, float duration, PathType type,
            int resolution, Setter setter);

  // The sampled polyline, start first.
  std::span<const Vec3> points() const { return path_.points(); }
  float length() const { return path_.length(); }

 protected:
  void Apply(float progress) override;

 private:
  SampledPath path_;
  Setter setter_;
};

}  // namespace engine
