#pragma once
// A path through knots sampled into a polyline with its running length: straight segments, or a
// Catmull-Rom curve cut into `resolution` pieces per segment. The path tweens and the splines walk it
// by distance.

#include <cstddef>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/math/Vec3.h"

namespace engine {

TIDEWELL_ENUM(PathType, int, Linear, CatmullRom)

class SampledPath {
 public:
  SampledPath() = default;
  // A closed path runs from the last knot back to the first.
  SampledPath(const std::vector<Vec3>& knots, PathType type, int resolution, bool closed = false);

  // The sampled polyline, first knot first.
  const std::vector<Vec3>& points() const { return points_; }
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // The point at that distance from the start, clamped to the path; the origin for an empty path.
  Vec3 PointAt(float distance) const;
  // The direction of travel at that distance (unit length), or zero where the path has no extent.
  Vec3 DirectionAt(float distance) const;

 private:
  // The segment holding the distance: index i of its end point (1 or more).
  std::size_t SegmentAt(float distance) const;

  std::vector<Vec3> points_;
  std::vector<float> lengths_;  // length from the start to each point
};

}  // namespace engine
