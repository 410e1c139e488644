#pragma once
// Blob shadows for the world drawing: a dark disc on the floor under each solid shape the camera may see,
// in the outline of the shape's footprint, as a light from straight above casts it. The floor is the
// highest plane under the shape's middle at or below its foot; a shape over no floor casts nothing; the
// shadow fades as the shape rises above its floor and ends at the floor's edges. Hard shadows are one even
// disc; hard and soft ones have a core that thins out smoothly to nothing past the outline. Planes and
// tubes (raised slides) cast none. The triangles are black, in screen pixels from the top left, with an
// opacity per corner, to be drawn over the floor and under the rest.

#include <array>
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

// A shadow's corner on the floor, in the world, with its opacity.
struct ShadePoint {
  Vec3 at;
  float alpha;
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
  // The disc inside the ring, or the band between two rings from one opacity inside to one outside, as
  // far as it lies on the floor and before the camera.
  void AddDisc(const Camera& camera, const Floor& floor, Vec3 middle, const Vec3* ring, float alpha);
  void AddBand(const Camera& camera, const Floor& floor, const Vec3* inner, const Vec3* outer, float innerAlpha,
               float outerAlpha);
  void AddOnFloor(const Camera& camera, const Floor& floor, const std::array<ShadePoint, 3>& corners);

  std::vector<Floor> floors_;
  std::vector<ShadowTriangle> triangles_;
};

}  // namespace engine
