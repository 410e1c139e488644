/*
 * Turns the scene's shapes into screen triangles whose order alone decides what covers what, as
 * they carry no depth. For one shape at a time, Collect moves the corners to view space, drops
 * faces, cuts them at the near plane, projects and shades them. A triangle goes to collected_ and
 * its sort key, holding its index, to order_; the keys are sorted at the end and the triangles
 * copied to triangles_ in that order. A plane without a texture takes a shorter way, as a single
 * polygon that is also cut at the screen's edges.
 */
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
// The share of light that a face turned away from the light still gets. A face at 60 degrees to it
// gets 0.55 + 0.45 * 0.5 = 0.775 of its colour.
constexpr float kAmbient = 0.55f;
// Triangles whose screen box is smaller than this, in square pixels, show nothing.
constexpr float kLeastArea = 0.5f;
// A floor's outline cut at the near plane and the screen's four edges has at most nine corners.
constexpr int kMostFloorCorners = 9;

// The normal and toLight must have unit length and lie in the same space, or the dot product is
// not the cosine. Alpha is passed on unchanged.
Color Shaded(Color color, Vec3 normal, Vec3 toLight, ShapeShading shading) {
  if (shading == ShapeShading::Flat) return color;
  const float light = kAmbient + (1.0f - kAmbient) * std::max(0.0f, Vec3::Dot(normal, toLight));
  return {color.r * light, color.g * light, color.b * light, color.a};
}

// Keeps the texture place with the position, so that a cut at the near plane moves both by the
// same fraction.
struct Corner {
  Vec3 view;
  Vec2 uv;
};

// The part of the polygon at or beyond the near plane, as a polygon of up to `count` + 1 corners; their
// count.
int ClipToNear(const Corner* corners, int count, float nearPlane, Corner* out) {
  // `out` must not be the input and needs room for count + 1 corners: cutting a convex polygon
  // with one plane removes at least one corner and adds two. A triangle can thus become four
  // corners and a rectangle five.
  int kept = 0;
  for (int k = 0; k < count; ++k) {
    const Corner& a = corners[k];
    const Corner& b = corners[(k + 1) % count];
    const bool aIn = a.view.z >= nearPlane, bIn = b.view.z >= nearPlane;
    if (aIn) out[kept++] = a;
    if (aIn != bIn) {
      // One end is in and the other out, so the depths differ and the divisor is not zero. With
      // depths 1 and 3 and the near plane at 2, t is 0.5.
      const float t = (nearPlane - a.view.z) / (b.view.z - a.view.z);
      out[kept++] = {a.view + (b.view - a.view) * t, a.uv + (b.uv - a.uv) * t};
    }
  }
  return kept;
}

// The part of the polygon on the screen, as a polygon of up to `count` + 4 corners; their count.
int ClipToScreen(const Vec2* corners, int count, float width, float height, Vec2* out) {
  // Takes up to five corners, what ClipToNear leaves of a rectangle; four edges adding one each
  // make the nine that the buffers hold.
  Vec2 from[kMostFloorCorners];
  std::copy(corners, corners + count, from);
  // Each edge as the axis (0 for x, 1 for y), its place and which side is kept.
  const struct {
    int axis;
    float at;
    bool keepBelow;
  } edges[4] = {{0, 0.0f, false}, {0, width, true}, {1, 0.0f, false}, {1, height, true}};
  for (const auto& edge : edges) {
    // Signed distance past the edge: positive is off the screen, zero or less is kept.
    const auto beyond = [&](Vec2 p) {
      const float v = edge.axis == 0 ? p.x : p.y;
      return edge.keepBelow ? v - edge.at : edge.at - v;
    };
    int kept = 0;
    for (int k = 0; k < count; ++k) {
      const Vec2 a = from[k], b = from[(k + 1) % count];
      const float da = beyond(a), db = beyond(b);
      if (da <= 0.0f) out[kept++] = a;
      // The distances have opposite signs or one is zero, so da - db is not zero. On the right
      // edge at 100, x values 80 and 120 give -20 and 20, a fraction of 0.5 and a new corner at x
      // = 100.
      if ((da <= 0.0f) != (db <= 0.0f)) out[kept++] = a + (b - a) * (da / (da - db));
    }
    // The next edge cuts what this one left. Once nothing is left, the count stays 0 and the
    // remaining passes do nothing.
    count = kept;
    std::copy(out, out + count, from);
  }
  return count;
}

}  // namespace

void WorldDrawing::Collect(const Camera& camera) {
  // Clearing a vector keeps its memory, so later frames of similar size need few allocations.
  order_.clear();
  collected_.clear();
  triangles_.clear();
  const SceneObject& eye = camera.sceneObject();
  const Quat toView = eye.rotation().Inverse();
  const Vec3 eyePosition = eye.position();
  const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  // Half the height of the view: in world units for orthographic, at distance 1 for perspective. A
  // field of view of 60 degrees gives tan(30), about 0.577.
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
    // Comes before the tests below, so a shape that is disabled, transparent or on another layer
    // also ends up as not seen.
    shape->SetSeen(false);
    if (!shape->enabled() || shape->color.a <= 0.0f) continue;
    const SceneObject& object = shape->sceneObject();
    // The mask keeps the shift between 0 and 31, as shifting by the type's width or more is
    // undefined.
    if ((camera.drawLayers() & (std::int32_t{1} << (object.layer() & 31))) == 0) continue;
    const ShapeMesh* mesh = shape->DrawnMesh();
    if (!mesh || mesh->vertices.empty()) continue;
    const Quat turn = toView * object.rotation();
    const Vec3 offset = toView * (object.position() - eyePosition);
    const Vec3 scale = object.worldScale();
    // Object to view space as rows of a matrix: the turn's axes, each scaled.
    const Vec3 axisX = turn * Vec3{scale.x, 0.0f, 0.0f}, axisY = turn * Vec3{0.0f, scale.y, 0.0f},
               axisZ = turn * Vec3{0.0f, 0.0f, scale.z};
    const auto toViewSpace = [&](const Vec3& p) {
      return Vec3{offset.x + axisX.x * p.x + axisY.x * p.y + axisZ.x * p.z,
                  offset.y + axisX.y * p.x + axisY.y * p.y + axisZ.y * p.z,
                  offset.z + axisX.z * p.x + axisY.z * p.y + axisZ.z * p.z};
    };
    const auto toScreen = [&](const Vec3& v) {
      // In perspective this divides by the depth, so points must have been through ClipToNear
      // first. In orthographic, v.x = 5 with a half width of 10 on a 200 pixel screen gives (0.25
      // + 0.5) * 200 = 150. The y term is subtracted because screen rows count downwards.
      const float divide = orthographic ? 1.0f : v.z;
      return Vec2{(v.x / (halfWidth * divide) * 0.5f + 0.5f) * width, (0.5f - v.y / (halfHeight * divide) * 0.5f) * height};
    };
    const bool twoSided = shape->TwoSided();
    const bool floor = shape->kind == ShapeKind::Plane;
    const float level = object.position().y;
    const bool textured = shape->texture && mesh->uvs.size() == mesh->vertices.size();
    const Color color = shape->color;

    if (floor && !textured) {
      // An even floor is one polygon: its outline cut at the near plane and the screen's edges.
      Vec3 low = mesh->vertices.front(), high = low;
      for (const Vec3& p : mesh->vertices) {
        low = {std::min(low.x, p.x), 0.0f, std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), 0.0f, std::max(high.z, p.z)};
      }
      const Corner outline[4] = {{toViewSpace(low), {}},
                                 {toViewSpace({high.x, 0.0f, low.z}), {}},
                                 {toViewSpace(high), {}},
                                 {toViewSpace({low.x, 0.0f, high.z}), {}}};
      const Vec3 a = outline[0].view;
      // The third side of the outline crossed with the first gives the local +y direction, so the
      // normal is that of the plane's upper face.
      const Vec3 normal = Vec3::Cross(outline[3].view - a, outline[1].view - a);
      const float facing = orthographic ? -normal.z : -Vec3::Dot(normal, a);
      const float depth = (a.z + outline[1].view.z + outline[2].view.z + outline[3].view.z) / 4.0f;
      if (facing < 0.0f || std::all_of(std::begin(outline), std::end(outline),
                                       [&](const Corner& c) { return c.view.z > farPlane; })) {
        continue;
      }
      Corner near[5];
      const int nearCount = ClipToNear(outline, 4, nearPlane, near);
      Vec2 projected[5], screen[kMostFloorCorners];
      for (int k = 0; k < nearCount; ++k) projected[k] = toScreen(near[k].view);
      // Fewer than three corners enclose nothing, so a floor wholly before the near plane skips
      // the screen cut and is dropped below.
      const int count = nearCount < 3 ? 0 : ClipToScreen(projected, nearCount, width, height, screen);
      if (count < 3) continue;
      float minX = width, maxX = 0.0f, minY = height, maxY = 0.0f;
      for (int k = 0; k < count; ++k) {
        minX = std::min(minX, screen[k].x), maxX = std::max(maxX, screen[k].x);
        minY = std::min(minY, screen[k].y), maxY = std::max(maxY, screen[k].y);
      }
      if ((maxX - minX) * (maxY - minY) < kLeastArea) continue;
      const Color shaded = Shaded(color, normal.Normalized(), toLight, shape->shading);
      // The polygon is convex, so a fan from corner 0 covers it with count - 2 triangles. They
      // share level and depth, and their index keeps them in sequence.
      for (int k = 1; k + 1 < count; ++k) {
        // The key is made before the triangle is added, so the list's size is the index the
        // triangle is about to get.
        order_.push_back({true, level, depth, static_cast<std::uint32_t>(collected_.size())});
        WorldTriangle& triangle = collected_.emplace_back();
        triangle.corners[0] = screen[0];
        triangle.corners[1] = screen[k];
        triangle.corners[2] = screen[k + 1];
        triangle.color = shaded;
      }
      shape->SetSeen(true);
      continue;
    }

    // Corners shared by several triangles are transformed once here and looked up by index below.
    view_.resize(mesh->vertices.size());
    for (std::size_t v = 0; v < mesh->vertices.size(); ++v) view_[v] = toViewSpace(mesh->vertices[v]);

    for (const auto& part : mesh->parts) {
      // One or two indices left over at the end of a part are ignored.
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
          // The mesh counts v from the bottom and a WorldTriangle from the top, so 0.25 becomes
          // 0.75.
          if (textured) corners[k].uv = {mesh->uvs[index].x, 1.0f - mesh->uvs[index].y};
          if (corners[k].view.z > farPlane) ++beyond;
        }
        // There is no cut at the far plane: a triangle with at least one corner within it goes on
        // whole.
        if (!usable || beyond == 3) continue;
        const Vec3 a = corners[0].view;
        // Made from corners that already carry the object's scale, so uneven scaling needs no
        // separate correction of the normal.
        Vec3 normal = Vec3::Cross(corners[1].view - a, corners[2].view - a);
        // Towards the eye: the view's back in orthographic, from the corner to the eye in perspective.
        const float facing = orthographic ? -normal.z : -Vec3::Dot(normal, a);
        if (facing < 0.0f) {
          if (!twoSided) continue;
          // Turned towards the eye, so the side that is seen gets the light and not the one behind
          // it.
          normal = -normal;
        }
        Corner clipped[4];
        const int count = ClipToNear(corners, 3, nearPlane, clipped);
        if (count < 3) continue;
        Vec2 screen[4];
        float minX = width, maxX = 0.0f, minY = height, maxY = 0.0f;
        for (int k = 0; k < count; ++k) {
          screen[k] = toScreen(clipped[k].view);
          minX = std::min(minX, screen[k].x), maxX = std::max(maxX, screen[k].x);
          minY = std::min(minY, screen[k].y), maxY = std::max(maxY, screen[k].y);
        }
        if (maxX < 0.0f || minX > width || maxY < 0.0f || minY > height) continue;
        if ((maxX - minX) * (maxY - minY) < kLeastArea) continue;
        const Color shaded = Shaded(color, normal.Normalized(), toLight, shape->shading);
        // Taken from the uncut corners, so the two pieces of a face cut at the near plane sort
        // alike.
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
  // The index as last key makes the order total. std::sort may otherwise place equal entries
  // either way, and faces of equal depth could swap from one call to the next.
  std::sort(order_.begin(), order_.end(), [](const Order& a, const Order& b) {
    if (a.floor != b.floor) return a.floor;
    if (a.floor && a.height != b.height) return a.height < b.height;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
  // Floors sort first, so their number is also the place where the other faces begin.
  floors_ = static_cast<std::size_t>(
      std::count_if(order_.begin(), order_.end(), [](const Order& entry) { return entry.floor; }));
  triangles_.reserve(order_.size());
  for (const Order& entry : order_) triangles_.push_back(collected_[entry.index]);
}

}  // namespace engine
