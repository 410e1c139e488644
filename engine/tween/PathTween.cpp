/*
 * Turns eased progress into a distance along the sampled path and passes the point found there to
 * the setter.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <utility>

namespace engine {

PathTween::PathTween(const Trackable& target, Vec3 start, std::span<const Vec3> waypoints, float duration,
                     PathType type, int resolution, Setter setter)
    : Tween(target, duration), path_(start, waypoints, type, resolution), setter_(std::move(setter)) {}

// The clamp holds overshooting eases and incremental loops on the path: progress 1.2 gives the end
// point.
void PathTween::Apply(float progress) { setter_(path_.PointAt(std::clamp(progress, 0.0f, 1.0f) * path_.length())); }

}  // namespace engine
