/*
 * Answers distance and direction queries on a curve from a cached world-space sampling. Setters
 * and BindFields only mark the cache dirty; each query goes through Path, which samples again when
 * needed, so several edits in a row cost one resampling.
 */
#include "engine/anim/Spline.h"

#include <algorithm>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<Spline> registerSpline;

}  // namespace

void Spline::SetPoints(std::vector<Vec3> points) {
  points_ = std::move(points);
  dirty_ = true;
}

void Spline::SetType(PathType type) {
  type_ = type;
  dirty_ = true;
}

void Spline::SetClosed(bool closed) {
  closed_ = closed;
  dirty_ = true;
}

void Spline::SetResolution(int resolution) {
  resolution_ = std::max(1, resolution);
  dirty_ = true;
}

const SampledPath& Spline::Path() const {
  const SceneObject& object = sceneObject();
  const Vec3 position = object.position();
  const Quat rotation = object.rotation();
  const Vec3 scale = object.worldScale();
  // Comparing the placement on every query means nobody has to tell the spline that its object
  // moved.
  if (dirty_ || position != sampledPosition_ || rotation != sampledRotation_ || scale != sampledScale_) {
    worldPoints_.clear();
    for (const Vec3& point : points_) worldPoints_.push_back(object.LocalToWorld(point));
    path_.Resample(worldPoints_, type_, resolution_, closed_);
    sampledPosition_ = position;
    sampledRotation_ = rotation;
    sampledScale_ = scale;
    dirty_ = false;
  }
  return path_;
}

float Spline::length() const { return Path().length(); }

Vec3 Spline::PointAtDistance(float distance) const { return Path().PointAt(distance); }

Vec3 Spline::PointAtPercent(float percent) const {
  // One Path call serves both the length and the point, so they come from the same sampling: a
  // quarter of a length of 8 is distance 2.
  const SampledPath& path = Path();
  return path.PointAt(std::clamp(percent, 0.0f, 1.0f) * path.length());
}

Vec3 Spline::DirectionAtDistance(float distance) const { return Path().DirectionAt(distance); }

void Spline::BindFields(TemplateFields& fields) {
  fields("points", points_);
  fields("type", type_);
  fields("closed", closed_);
  fields("resolution", resolution_);
  // The fields are bound straight to the members, so the setters' lower limit and dirty mark have
  // to be repeated here.
  resolution_ = std::max(1, resolution_);
  dirty_ = true;
}

}  // namespace engine
