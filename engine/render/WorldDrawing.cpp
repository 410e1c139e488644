#include "engine/render/WorldDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/math/MathFunctions.h"
#include "engine/math/Quat.h"
#include "engine/render/Shape.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Towards the light, in world space.
const Vec3 kToLight = Vec3{-0.4f, 0.85f, -0.35f}.Normalized();
constexpr float kAmbient = 0.55f;
// Triangles whose screen box is smaller than this, in square pixels, show nothing.
constexpr float kLeastArea = 0.5f;

Color Shaded(Color color, Vec3 normal, Vec3 toLight, ShapeShading shading) {
  if (shading == ShapeShading::Flat) return color;
  const float light = kAmbient + (1.0f - kAmbient) * std::max(0.0f, Vec3::Dot(normal, toLight));
  return {color.r * light, color.g * light, color.b * light, color.a};
}

struct Corner {
  Vec3 view;
  Vec2 uv;
};

// The part of the triangle at or beyond the near plane, as a polygon of up to four corners; their count.
int ClipToNear(const Corner (&corners)[3], float nearPlane, Corner (&out)[4]) {
  int count = 0;
  for (int k = 0; k < 3; ++k) {
    const Corner& a = corners[k];
    const Corner& b = corners[(k + 1) % 3];
    const bool aIn = a.view.z >= nearPlane, bIn = b.view.z >= nearPlane;
    if (aIn) out[count++] = a;
    if (aIn != bIn) {
      const float t = (nearPlane - a.view.z) / (b.view.z - a.view.z);
      out[count++] = {a.view + (b.view - a.view) * t, a.uv + (b.uv - a.uv) * t};
    }
  }
  return count;
}

}  // namespace

void WorldDrawing::Collect(const Camera& camera) {
  order_.clear();
  collected_.clear();
  triangles_.clear();
  const SceneObject& eye = camera.sceneObject();
  const Quat toView = eye.rotation().Inverse();
  const Vec3 eyePosition = eye.position();
  const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  const float halfHeight =
      camera.orthographic() ? camera.orthographicSize() : std::tan(camera.fieldOfView() * 0.5f * math::Deg2Rad);
  const float halfWidth = halfHeight * width / height;
  const float nearPlane = camera.nearPlane(), farPlane = camera.farPlane();
  const bool orthographic = camera.orthographic();
  // Normals and the light meet in view space, so each corner is moved there once.
  const Vec3 toLight = toView * kToLight;

  for (const Ref<Shape>& shown : Shape::Shown()) {
    Shape* shape = shown.Get();
    if (!shape) continue;
    shape->SetSeen(false);
    if (!shape->enabled() || shape->color.a <= 0.0f) continue;
    const SceneObject& object = shape->sceneObject();
    if ((camera.drawLayers() & (std::int32_t{1} << (object.layer() & 31))) == 0) continue;
    const ShapeMesh* mesh = shape->DrawnMesh();
    if (!mesh || mesh->vertices.empty()) continue;
    const Quat turn = toView * object.rotation();
    const Vec3 offset = toView * (object.position() - eyePosition);
    const Vec3 scale = object.worldScale();
    // Object to view space as rows of a matrix: the turn's axes, each scaled.
    const Vec3 axisX = turn * Vec3{scale.x, 0.0f, 0.0f}, axisY = turn * Vec3{0.0f, scale.y, 0.0f},
               axisZ = turn * Vec3{0.0f, 0.0f, scale.z};
    view_.resize(mesh->vertices.size());
    for (std::size_t v = 0; v < mesh->vertices.size(); ++v) {
      const Vec3& p = mesh->vertices[v];
      view_[v] = {offset.x + axisX.x * p.x + axisY.x * p.y + axisZ.x * p.z,
                  offset.y + axisX.y * p.x + axisY.y * p.y + axisZ.y * p.z,
                  offset.z + axisX.z * p.x + axisY.z * p.y + axisZ.z * p.z};
    }
    const bool twoSided = shape->TwoSided();
    const bool floor = shape->kind == ShapeKind::Plane;
    const float level = object.position().y;
    const bool textured = shape->texture && mesh->uvs.size() == mesh->vertices.size();
    const Color color = shape->color;

    for (const auto& part : mesh->parts) {
      for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
        Corner corners[3];
        bool usable = true;
        int beyond = 0;
        for (int k = 0; k < 3; ++k) {
          const std::uint32_t index = part[i + static_cast<std::size_t>(k)];
          if (index >= view_.size()) {
            usable = false;
            break;
          }
          corners[k].view = view_[index];
          if (textured) corners[k].uv = {mesh->uvs[index].x, 1.0f - mesh->uvs[index].y};
          if (corners[k].view.z > farPlane) ++beyond;
        }
        if (!usable || beyond == 3) continue;
        const Vec3 a = corners[0].view;
        Vec3 normal = Vec3::Cross(corners[1].view - a, corners[2].view - a);
        // Towards the eye: the view's back in orthographic, from the corner to the eye in perspective.
        const float facing = orthographic ? -normal.z : -Vec3::Dot(normal, a);
        if (facing < 0.0f) {
          if (!twoSided) continue;
          normal = -normal;
        }
        Corner clipped[4];
        const int count = ClipToNear(corners, nearPlane, clipped);
        if (count < 3) continue;
        Vec2 screen[4];
        float minX = width, maxX = 0.0f, minY = height, maxY = 0.0f;
        for (int k = 0; k < count; ++k) {
          const Vec3 v = clipped[k].view;
          const float divide = orthographic ? 1.0f : v.z;
          screen[k] = {(v.x / (halfWidth * divide) * 0.5f + 0.5f) * width,
                       (0.5f - v.y / (halfHeight * divide) * 0.5f) * height};
          minX = std::min(minX, screen[k].x), maxX = std::max(maxX, screen[k].x);
          minY = std::min(minY, screen[k].y), maxY = std::max(maxY, screen[k].y);
        }
        if (maxX < 0.0f || minX > width || maxY < 0.0f || minY > height) continue;
        if ((maxX - minX) * (maxY - minY) < kLeastArea) continue;
        const Color shaded = Shaded(color, normal.Normalized(), toLight, shape->shading);
        const float depth = (corners[0].view.z + corners[1].view.z + corners[2].view.z) / 3.0f;
        for (int k = 1; k + 1 < count; ++k) {
          order_.push_back({floor, level, depth, static_cast<std::uint32_t>(collected_.size())});
          WorldTriangle& triangle = collected_.emplace_back();
          const int fan[3] = {0, k, k + 1};
          for (int n = 0; n < 3; ++n) {
            triangle.corners[n] = screen[fan[n]];
            triangle.uvs[n] = clipped[fan[n]].uv;
          }
          triangle.color = shaded;
          triangle.texture = textured ? shape->texture : nullptr;
          shape->SetSeen(true);
        }
      }
    }
  }
  std::sort(order_.begin(), order_.end(), [](const Order& a, const Order& b) {
    if (a.floor != b.floor) return a.floor;
    if (a.floor && a.height != b.height) return a.height < b.height;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
  floors_ = static_cast<std::size_t>(
      std::count_if(order_.begin(), order_.end(), [](const Order& entry) { return entry.floor; }));
  triangles_.reserve(order_.size());
  for (const Order& entry : order_) triangles_.push_back(collected_[entry.index]);
}

}  // namespace engine
