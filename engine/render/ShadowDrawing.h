#pragma once
// Blob shadows for the world drawing: a dark disc on the floor under each solid shape the camera may see,
// in the outline of the shape's footprint, as a light from straight above casts it. The floor is the
// highest plane under the shape's middle at or below its foot; a shape over no floor casts nothing, and
// the shadow fades as the shape rises above its floor. Hard shadows are one even disc; hard and soft ones
// have a core that thins out smoothly to nothing past the outline. Planes and tubes (raised slides) cast
// none. The triangles are black, in screen pixels from the top left, with an opacity per corner, to be
// drawn over the floor and under the rest.

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/ShadowMode.h"

namespace engine {

class Camera;

struct ShadowTriangle {
  Vec2 corners[3];
  float alphas[3];
};

class ShadowDrawing {
 public:
  // The shadows in the camera's view, replacing the last ones; none when the mode is Off.
  void Collect(const Camera& camera, ShadowMode mode);
  const std::vector<ShadowTriangle>& triangles() const { return triangles_; }

 private:
  // A plane's rectangle: its middle and the half edges along its own x and z, in the world.
  struct Floor {
    Vec3 middle;
    Vec3 halfX;
    Vec3 halfZ;
  };
  // The disc's ring at `share` of the footprint's size, as screen points; false when a point is behind
  // the camera.
  bool Ring(const Camera& camera, Vec3 middle, Vec3 halfX, Vec3 halfZ, float share, Vec2* out) const;
  // The disc inside the ring, or the band between two rings, from one opacity inside to one outside.
  void AddDisc(const Vec2* ring, Vec2 middle, float alpha);
  void AddBand(const Vec2* inner, const Vec2* outer, float innerAlpha, float outerAlpha);

  std::vector<Floor> floors_;
  std::vector<ShadowTriangle> triangles_;
};

}  // namespace engine
