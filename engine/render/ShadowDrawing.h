#pragma once
// Blob shadows for the world drawing: a dark disc on the floor under each solid shape the camera may see,
// in the outline of the shape's footprint, as a light from straight above casts it. The floor is the
// highest plane under the shape's middle at or below its foot; a shape over no floor casts nothing; the
// shadow fades as the shape rises above its floor and ends at the floor's edges. Hard shadows are one even
// disc; hard and soft ones have a core that thins out smoothly to nothing past the outline. Planes and
// tubes (raised slides) cast none, nor do shadows wholly off the screen. Each shadow is its mode's
// picture (a round blob, black with the opacity of Opacity) laid over the footprint's rectangle and cut
// at the floor's edges: textured triangles in screen pixels from the top left, each with the shadow's
// opacity, to be drawn over the floor and under the rest. A round shadow wholly on its floor, seen by a
// camera that does not lean sideways, lies along the screen's axes and is the picture stretched over a
// screen rectangle instead, which backends fill much faster.

#include <array>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/ShadowMode.h"

namespace engine {

class Camera;

struct ShadowTriangle {
  Vec2 corners[3];
  // Places in the picture, from its top left (0) to its bottom right (1).
  Vec2 uvs[3];
  float alpha;
};

// The picture over a screen rectangle (pixels from the top left) with the shadow's opacity.
struct ShadowRect {
  Vec2 low;
  Vec2 high;
  float alpha;
};

// A shadow's corner on the floor, in the world, with its place in the picture.
struct ShadePoint {
  Vec3 at;
  Vec2 uv;
};

class ShadowDrawing {
 public:
  // The shadows in the camera's view, replacing the last ones; none when the mode is Off.
  void Collect(const Camera& camera, ShadowMode mode);
  const std::vector<ShadowTriangle>& triangles() const { return triangles_; }
  const std::vector<ShadowRect>& rects() const { return rects_; }
  // The mode of the last collected shadows.
  ShadowMode mode() const { return mode_; }

  // The picture's opacity for a mode (Hard or HardAndSoft) at `reach`: the distance from its middle by
  // half its width, 1 at the middle of its edges.
  static float Opacity(ShadowMode mode, float reach);
  // The side of a shadow picture in pixels, enough for a smooth rim on a pool's shadow.
  static constexpr int kPictureSize = 128;

 private:
  // A plane's rectangle: its middle and the half edges along its own x and z, in the world.
  struct Floor {
    Vec3 middle;
    Vec3 halfX;
    Vec3 halfZ;
  };
  static bool Covers(const Floor& floor, Vec3 point);
  // The round shadow as a screen rectangle, when it lies along the screen's axes and wholly on the floor;
  // whether it did.
  bool AddAlongScreen(const Camera& camera, const Floor& floor, Vec3 centre, float radius, float alpha);
  // The picture over the rectangle, as far as it lies on the floor, before the camera and on the screen.
  void AddOnFloor(const Camera& camera, const Floor& floor, const std::array<ShadePoint, 4>& corners, float alpha);

  ShadowMode mode_ = ShadowMode::Off;
  std::vector<Floor> floors_;
  std::vector<ShadowTriangle> triangles_;
  std::vector<ShadowRect> rects_;
};

}  // namespace engine
