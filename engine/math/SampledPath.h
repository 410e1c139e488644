#pragma once
// A path through knots sampled into a polyline with its running length: straight segments, or a
// Catmull-Rom curve cut into `resolution` pieces per segment. The path tweens and the splines walk it
// by distance.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/core/RecycledBlocks.h"
#include "engine/math/Vec3.h"

namespace engine {

TIDEWELL_ENUM(PathType, int, Linear, CatmullRom)

class SampledPath {
 public:
  SampledPath() = default;
  // A closed path runs from the last knot back to the first.
  SampledPath(std::span<const Vec3> knots, PathType type, int resolution, bool closed = false);
  // An open path from `start` on through the knots.
  SampledPath(Vec3 start, std::span<const Vec3> knots, PathType type, int resolution);

  // Samples the path anew through other knots, in the memory it already has.
  void Resample(std::span<const Vec3> knots, PathType type, int resolution, bool closed = false);

  // The sampled polyline, first knot first.
  std::span<const Vec3> points() const { return points_; }
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // The point at that distance from the start, clamped to the path; the origin for an empty path.
  Vec3 PointAt(float distance) const;
  // The direction of travel at that distance (unit length), or zero where the path has no extent.
  Vec3 DirectionAt(float distance) const;

 private:
  // The segment holding the distance: index i of its end point (1 or more).
  std::size_t SegmentAt(float distance) const;
  // The knots are knot(0) to knot(count - 1).
  template <typename KnotAt>
  void Sample(std::size_t count, const KnotAt& knot, PathType type, int resolution, bool closed);

  std::vector<Vec3, RecyclingAllocator<Vec3>> points_;
  std::vector<float, RecyclingAllocator<float>> lengths_;  // length from the start to each point
};

}  // namespace engine
