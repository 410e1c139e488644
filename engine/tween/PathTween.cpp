#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {
namespace {

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

}  // namespace

PathTween::PathTween(const Trackable& target, Vector3 start, const std::vector<Vector3>& waypoints, float duration,
                     PathType type, int resolution, Setter setter)
    : Tween(target, duration), setter_(std::move(setter)) {
  std::vector<Vector3> knots;
  knots.reserve(waypoints.size() + 1);
  knots.push_back(start);
  knots.insert(knots.end(), waypoints.begin(), waypoints.end());
  const int pieces = std::max(1, resolution);
  points_.push_back(start);
  for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
    if (type == PathType::Linear) {
      points_.push_back(knots[i + 1]);
      continue;
    }
    // The end knots stand in for the missing neighbours, so the curve starts and ends on its knots.
    const Vector3 p0 = knots[i == 0 ? 0 : i - 1];
    const Vector3 p3 = knots[std::min(i + 2, knots.size() - 1)];
    for (int k = 1; k <= pieces; ++k) {
      points_.push_back(CatmullRom(p0, knots[i], knots[i + 1], p3, static_cast<float>(k) / static_cast<float>(pieces)));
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

void PathTween::Apply(float progress) {
  const float clamped = std::clamp(progress, 0.0f, 1.0f);
  if (points_.size() < 2 || length() <= 0.0f) {
    setter_(points_.back());
    return;
  }
  const float distance = clamped * length();
  const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  if (after == lengths_.end()) {
    setter_(points_.back());
    return;
  }
  const std::size_t i = static_cast<std::size_t>(after - lengths_.begin());
  const float span = lengths_[i] - lengths_[i - 1];
  const float t = span > 0.0f ? (distance - lengths_[i - 1]) / span : 0.0f;
  setter_(points_[i - 1] + (points_[i] - points_[i - 1]) * t);
}

}  // namespace engine
