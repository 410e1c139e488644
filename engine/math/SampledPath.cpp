/*
 * Turns knots into a polyline and, beside it, the running length at each point, then answers
 * position and direction queries by distance along that polyline. Both constructors and Resample
 * funnel into Sample, which rebuilds the two arrays together so that index i means the same point
 * in each. The lengths never decrease, and SegmentAt relies on that for its binary search; PointAt
 * and DirectionAt clamp the distance before asking it.
 */
#include "engine/math/SampledPath.h"

#include <algorithm>

namespace engine {
namespace {

// The curve between p1 and p2: t = 0 gives p1 and t = 1 gives p2. The slope is (p2 - p0) / 2 at
// the start and (p3 - p1) / 2 at the end, so neighbouring segments meet without a kink.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

}  // namespace

SampledPath::SampledPath(std::span<const Vec3> knots, PathType type, int resolution, bool closed) {
  Resample(knots, type, resolution, closed);
}

// Presents the start as knot 0 and shifts the others up by one, which avoids building a joined
// knot list.
SampledPath::SampledPath(Vec3 start, std::span<const Vec3> knots, PathType type, int resolution) {
  Sample(knots.size() + 1, [&](std::size_t i) { return i == 0 ? start : knots[i - 1]; }, type, resolution, false);
}

// The knots must not be a view of this path's own points: Sample clears those before it reads the
// first knot.
void SampledPath::Resample(std::span<const Vec3> knots, PathType type, int resolution, bool closed) {
  Sample(knots.size(), [&](std::size_t i) { return knots[i]; }, type, resolution, closed);
}

template <typename KnotAt>
void SampledPath::Sample(std::size_t knotCount, const KnotAt& knotAt, PathType type, int resolution, bool closed) {
  points_.clear();
  lengths_.clear();
  if (knotCount == 0) return;
  // A closed path comes back to its first knot: one knot more round the ring.
  const std::size_t count = closed && knotCount > 1 ? knotCount + 1 : knotCount;
  // Index knotCount wraps to knot 0, which closes the ring.
  const auto ring = [&](std::size_t i) { return knotAt(i % knotCount); };
  // A resolution of zero or less counts as one piece per segment.
  const int pieces = std::max(1, resolution);
  // Four knots, closed, at resolution 10 make count 5 and 1 + 4 * 10 = 41 points.
  points_.reserve(type == PathType::Linear ? count : 1 + (count - 1) * static_cast<std::size_t>(pieces));
  points_.push_back(ring(0));
  for (std::size_t i = 0; i + 1 < count; ++i) {
    if (type == PathType::Linear) {
      points_.push_back(ring(i + 1));
      continue;
    }
    // An open path lets its end knots stand in for the missing neighbours, so it starts and ends on its
    // knots; a closed one takes its neighbours round the ring.
    const Vec3 p0 = i > 0 ? ring(i - 1) : (closed && count > 2 ? ring(count - 2) : ring(0));
    const Vec3 p3 = i + 2 < count ? ring(i + 2) : (closed && count > 2 ? ring(1) : ring(count - 1));
    // Starts at k = 1 because the point at t = 0 was already added as the end of the previous
    // segment.
    for (int k = 1; k <= pieces; ++k) {
      points_.push_back(CatmullRom(p0, ring(i), ring(i + 1), p3, static_cast<float>(k) / static_cast<float>(pieces)));
    }
  }
  lengths_.reserve(points_.size());
  float total = 0.0f;
  lengths_.push_back(0.0f);
  for (std::size_t i = 1; i < points_.size(); ++i) {
    total += (points_[i] - points_[i - 1]).Magnitude();
    lengths_.push_back(total);
  }
}

std::size_t SampledPath::SegmentAt(float distance) const {
  // With lengths 0, 3, 7 a distance of 5 finds the 7, index 2. A distance exactly on a point
  // belongs to the segment after it.
  const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  if (after == lengths_.end()) return points_.size() - 1;
  return std::max<std::size_t>(1, static_cast<std::size_t>(after - lengths_.begin()));
}

Vec3 SampledPath::PointAt(float distance) const {
  if (points_.empty()) return Vec3::Zero();
  if (points_.size() < 2 || length() <= 0.0f) return points_.back();
  const float clamped = std::clamp(distance, 0.0f, length());
  if (clamped >= length()) return points_.back();
  const std::size_t i = SegmentAt(clamped);
  const float span = lengths_[i] - lengths_[i - 1];
  // For lengths 3 and 7, distance 5 gives t = (5 - 3) / 4 = 0.5.
  const float t = span > 0.0f ? (clamped - lengths_[i - 1]) / span : 0.0f;
  return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
}

Vec3 SampledPath::DirectionAt(float distance) const {
  if (points_.size() < 2 || length() <= 0.0f) return Vec3::Zero();
  std::size_t i = SegmentAt(std::clamp(distance, 0.0f, length()));
  // Skip segments of no length (repeated knots) so the direction is that of travel.
  while (i + 1 < points_.size() && lengths_[i] == lengths_[i - 1]) ++i;
  return (points_[i] - points_[i - 1]).Normalized();
}

}  // namespace engine
