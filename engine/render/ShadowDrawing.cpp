#include "engine/render/ShadowDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/math/MathFunctions.h"
#include "engine/math/Quat.h"
#include "engine/render/Shape.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A rectangle cut by the four edges of another has at most eight corners.
constexpr int kMostCorners = 8;
// How dark a shadow is right under its shape, and how high above its floor a shape has to be for its
// shadow to be gone.
constexpr float kDarkness = 0.45f;
constexpr float kFadeRise = 8.0f;
// A foot this far below its floor still stands on it.
constexpr float kFootSlack = 0.05f;
// A hard shadow's reach, by the share of the footprint; shadows reach a little past it, as they would
// under a light not quite overhead.
constexpr float kHardReach = 1.15f;
// Shadows lie just over their floor.
constexpr float kLift = 0.01f;
// Hard and soft: the even core and the rim where it thins out, by the share of the footprint they reach.
constexpr float kSoftCore = 0.8f;
constexpr float kSoftRim = 1.4f;
// A footprint this close to a circle, by the share of its size, casts a round shadow; a camera whose
// right leans less than this up or down does not lean sideways.
constexpr float kRoundSlack = 0.01f;
constexpr float kLeanSlack = 1e-3f;

struct Bounds {
  Vec3 low;
  Vec3 high;
};

Bounds BoundsOf(const ShapeMesh& mesh) {
  Bounds bounds{mesh.vertices.front(), mesh.vertices.front()};
  for (const Vec3& v : mesh.vertices) {
    bounds.low = {std::min(bounds.low.x, v.x), std::min(bounds.low.y, v.y), std::min(bounds.low.z, v.z)};
    bounds.high = {std::max(bounds.high.x, v.x), std::max(bounds.high.y, v.y), std::max(bounds.high.z, v.z)};
  }
  return bounds;
}

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// The middle of the bounds and their half edges along the object's own x and z, laid flat, in the world.
void Footprint(const SceneObject& object, const Bounds& bounds, Vec3& middle, Vec3& halfX, Vec3& halfZ) {
  const Quat turn = object.rotation();
  const Vec3 scale = object.worldScale();
  const Vec3 half = Vec3::Scale(scale, (bounds.high - bounds.low) * 0.5f);
  middle = object.position() + turn * Vec3::Scale(scale, (bounds.low + bounds.high) * 0.5f);
  halfX = Flat(turn * Vec3{half.x, 0, 0});
  halfZ = Flat(turn * Vec3{0, 0, half.z});
}

// The part of the polygon on the middle's side of the edge at middle + half (seen from above); its corner
// count. Picture places run on with the corners.
int KeepInside(const ShadePoint* points, int count, Vec3 middle, Vec3 half, ShadePoint* out) {
  const float reach = std::max(Vec3::Dot(half, half), 1e-6f);
  const auto beyond = [&](const ShadePoint& point) { return Vec3::Dot(Flat(point.at - middle), half) / reach - 1.0f; };
  int kept = 0;
  for (int k = 0; k < count; ++k) {
    const ShadePoint& a = points[k];
    const ShadePoint& b = points[(k + 1) % count];
    const float da = beyond(a), db = beyond(b);
    if (da <= 0.0f) out[kept++] = a;
    if ((da <= 0.0f) != (db <= 0.0f)) {
      const float t = da / (da - db);
      out[kept++] = {a.at + (b.at - a.at) * t, a.uv + (b.uv - a.uv) * t};
    }
  }
  return kept;
}

bool DrawnBy(const Camera& camera, const Shape& shape) {
  if (!shape.enabled() || shape.color.a <= 0.0f) return false;
  return (camera.drawLayers() & (std::int32_t{1} << (shape.sceneObject().layer() & 31))) != 0;
}

}  // namespace

float ShadowDrawing::Opacity(ShadowMode mode, float reach) {
  if (mode == ShadowMode::Hard) {
    // One pixel of the picture blends the edge.
    return std::clamp((1.0f - reach) * (kPictureSize * 0.5f) + 0.5f, 0.0f, 1.0f);
  }
  return std::clamp((kSoftRim - reach * kSoftRim) / (kSoftRim - kSoftCore), 0.0f, 1.0f);
}

void ShadowDrawing::Collect(const Camera& camera, ShadowMode mode) {
  mode_ = mode;
  floors_.clear();
  triangles_.clear();
  rects_.clear();
  if (mode == ShadowMode::Off) return;
  const std::vector<Ref<Shape>>& shapes = Shape::Shown();
  for (const Ref<Shape>& shown : shapes) {
    Shape* shape = shown.Get();
    if (!shape || shape->kind != ShapeKind::Plane || !DrawnBy(camera, *shape)) continue;
    const ShapeMesh* mesh = shape->DrawnMesh();
    if (!mesh || mesh->vertices.empty()) continue;
    Floor& floor = floors_.emplace_back();
    Footprint(shape->sceneObject(), BoundsOf(*mesh), floor.middle, floor.halfX, floor.halfZ);
  }
  if (floors_.empty()) return;

  for (const Ref<Shape>& shown : shapes) {
    Shape* shape = shown.Get();
    if (!shape || shape->kind == ShapeKind::Plane || shape->kind == ShapeKind::Tube || !DrawnBy(camera, *shape)) continue;
    const ShapeMesh* mesh = shape->DrawnMesh();
    if (!mesh || mesh->vertices.empty()) continue;
    const SceneObject& object = shape->sceneObject();
    const Quat turn = object.rotation();
    const Vec3 scale = object.worldScale();
    const Bounds bounds = BoundsOf(*mesh);
    float foot = math::Infinity;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local{(corner & 1) ? bounds.high.x : bounds.low.x, (corner & 2) ? bounds.high.y : bounds.low.y,
                       (corner & 4) ? bounds.high.z : bounds.low.z};
      foot = std::min(foot, (object.position() + turn * Vec3::Scale(scale, local)).y);
    }
    Vec3 middle, halfX, halfZ;
    Footprint(object, bounds, middle, halfX, halfZ);

    const Floor* under = nullptr;
    for (const Floor& floor : floors_) {
      if (floor.middle.y > foot + kFootSlack || (under && floor.middle.y <= under->middle.y)) continue;
      if (Covers(floor, middle)) under = &floor;
    }
    if (!under) continue;
    const float fade = 1.0f - std::max(0.0f, foot - under->middle.y) / kFadeRise;
    const float alpha = kDarkness * std::min(shape->color.a, 1.0f) * fade;
    if (alpha <= 0.0f) continue;

    const Vec3 centre{middle.x, under->middle.y + kLift, middle.z};
    const float reach = mode == ShadowMode::Hard ? kHardReach : kSoftRim;
    const float radius = halfX.Magnitude();
    const bool round = std::abs(halfZ.Magnitude() - radius) <= kRoundSlack * radius &&
                       std::abs(Vec3::Dot(halfX, halfZ)) <= kRoundSlack * radius * radius;
    if (round && AddAlongScreen(camera, *under, centre, radius * reach, alpha)) continue;
    const Vec3 alongX = halfX * reach, alongZ = halfZ * reach;
    AddOnFloor(camera, *under,
               {{{centre - alongX - alongZ, {0, 0}},
                 {centre + alongX - alongZ, {1, 0}},
                 {centre + alongX + alongZ, {1, 1}},
                 {centre - alongX + alongZ, {0, 1}}}},
               alpha);
  }
}

bool ShadowDrawing::Covers(const Floor& floor, Vec3 point) {
  const Vec3 off = Flat(point - floor.middle);
  const float alongX = Vec3::Dot(off, floor.halfX) / std::max(Vec3::Dot(floor.halfX, floor.halfX), 1e-6f);
  const float alongZ = Vec3::Dot(off, floor.halfZ) / std::max(Vec3::Dot(floor.halfZ, floor.halfZ), 1e-6f);
  return std::abs(alongX) <= 1.0f && std::abs(alongZ) <= 1.0f;
}

bool ShadowDrawing::AddAlongScreen(const Camera& camera, const Floor& floor, Vec3 centre, float radius, float alpha) {
  const Quat eye = camera.sceneObject().rotation();
  const Vec3 right = eye * Vec3::Right();
  if (std::abs(right.y) > kLeanSlack) return false;
  Vec3 ahead = Flat(eye * Vec3::Forward());
  // Looking straight down, the screen's up is ahead on the floor.
  if (ahead.SqrMagnitude() < 1e-6f) ahead = Flat(eye * Vec3::Up());
  const Vec3 across = Flat(right).Normalized() * radius, along = ahead.Normalized() * radius;
  for (const Vec3 corner : {centre - across - along, centre + across - along, centre + across + along,
                            centre - across + along}) {
    if (!Covers(floor, corner)) return false;
  }
  const Vec3 left = camera.WorldToScreen(centre - across), rightmost = camera.WorldToScreen(centre + across);
  const Vec3 front = camera.WorldToScreen(centre - along), back = camera.WorldToScreen(centre + along);
  const float nearPlane = camera.nearPlane();
  if (left.z < nearPlane || rightmost.z < nearPlane || front.z < nearPlane || back.z < nearPlane) return false;
  const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  const Vec2 low{left.x, height - back.y}, high{rightmost.x, height - front.y};
  if (high.x <= low.x || high.y <= low.y) return false;
  if (high.x >= 0.0f && low.x <= width && high.y >= 0.0f && low.y <= height) rects_.push_back({low, high, alpha});
  return true;
}

void ShadowDrawing::AddOnFloor(const Camera& camera, const Floor& floor, const std::array<ShadePoint, 4>& corners,
                              float alpha) {
  // Cut to the floor's rectangle, one edge after the other.
  ShadePoint points[kMostCorners], kept[kMostCorners];
  int count = 4;
  std::copy(corners.begin(), corners.end(), points);
  for (const Vec3 half : {floor.halfX, floor.halfZ}) {
    for (const float side : {1.0f, -1.0f}) {
      count = KeepInside(points, count, floor.middle, half * side, kept);
      std::copy(kept, kept + count, points);
    }
  }
  if (count < 3) return;
  const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  Vec2 screen[kMostCorners];
  Vec2 low{width, height}, high{0.0f, 0.0f};
  for (int k = 0; k < count; ++k) {
    const Vec3 seen = camera.WorldToScreen(points[k].at);
    if (seen.z < camera.nearPlane()) return;
    screen[k] = {seen.x, height - seen.y};
    low = {std::min(low.x, screen[k].x), std::min(low.y, screen[k].y)};
    high = {std::max(high.x, screen[k].x), std::max(high.y, screen[k].y)};
  }
  if (high.x < 0.0f || low.x > width || high.y < 0.0f || low.y > height) return;
  for (int k = 1; k + 1 < count; ++k) {
    triangles_.push_back({{screen[0], screen[k], screen[k + 1]}, {points[0].uv, points[k].uv, points[k + 1].uv}, alpha});
  }
}

}  // namespace engine
