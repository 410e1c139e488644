#pragma once
// A curve on a scene object: control points in the object's local space, joined straight (Linear) or by
// a Catmull-Rom curve through them, open or closed. Distances and points are in world space, sampled
// again only when the points or the object's placement change.

#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/SampledPath.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace engine {

class TemplateFields;

class Spline : public Component {
 public:
  const std::vector<Vec3>& points() const { return points_; }
  void SetPoints(std::vector<Vec3> points);
  PathType type() const { return type_; }
  void SetType(PathType type);
  bool closed() const { return closed_; }
  void SetClosed(bool closed);
  // Pieces per segment of a Catmull-Rom curve.
  int resolution() const { return resolution_; }
  void SetResolution(int resolution);

  // World length.
  float length() const;
  // The world point that far along the curve, clamped to its ends.
  Vec3 PointAtDistance(float distance) const;
  // The world point at a fraction of the length, clamped to 0..1.
  Vec3 PointAtPercent(float percent) const;
  // The world direction of travel there (unit length; zero on a curve of no length).
  Vec3 DirectionAtDistance(float distance) const;

  // Template fields: "points" (local), "type", "closed", "resolution".
  void BindFields(TemplateFields& fields);

 private:
  const SampledPath& Path() const;

  std::vector<Vec3> points_;
  PathType type_ = PathType::CatmullRom;
  bool closed_ = false;
  int resolution_ = 10;

  mutable SampledPath path_;
  // The points in world space at the last sampling, kept for the next.
  mutable std::vector<Vec3> worldPoints_;
  mutable bool dirty_ = true;
  mutable Vec3 sampledPosition_;
  mutable Quat sampledRotation_;
  mutable Vec3 sampledScale_;
};

}  // namespace engine
