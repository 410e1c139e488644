#include "engine/tween/PathTween.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<Vec3> KnotsFrom(Vec3 start, const std::vector<Vec3>& waypoints) {
  std::vector<Vec3> knots;
  knots.reserve(waypoints.size() + 1);
  knots.push_back(start);
  knots.insert(knots.end(), waypoints.begin(), waypoints.end());
  return knots;
}

}  // namespace

PathTween::PathTween(const Trackable& target, Vec3 start, const std::vector<Vec3>& waypoints, float duration,
                     PathType type, int resolution, Setter setter)
    : Tween(target, duration), path_(KnotsFrom(start, waypoints), type, resolution), setter_(std::move(setter)) {}

void PathTween::Apply(float progress) { setter_(path_.PointAt(std::clamp(progress, 0.0f, 1.0f) * path_.length())); }

}  // namespace engine
