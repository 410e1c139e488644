/*
 * Builds the vertex, texture and index lists of the basic shapes from a few sizes. The round
 * solids describe a profile that Lathe turns around the y axis, while the box, the plane and the
 * tube place their own vertices. A builder starts with NewMesh, adds its vertices, and then joins
 * them by index through AddTriangle, which reads the positions back to choose the winding.
 * Vertices therefore have to exist before the triangles that name them.
 */
#include "engine/render/ShapeMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/math/MathFunctions.h"

namespace engine::shape_meshes {
namespace {

constexpr int kRoundSides = 8;
constexpr int kTubeSides = 8;
constexpr int kSphereRings = 6;
constexpr int kCapRings = 2;
constexpr float kPlaneCell = 4.0f;
constexpr int kPlaneMostCells = 8;

// Positions and texture places are pushed together, so both lists keep the same length.
// WorldDrawing draws a mesh textured only when the two lengths match.
std::uint32_t AddVertex(ShapeMesh& mesh, Vec3 position, Vec2 uv) {
  mesh.vertices.push_back(position);
  mesh.uvs.push_back(uv);
  return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// One triangle turned so that its normal (Cross(b - a, c - a)) points along `outward`; none when it has
// no area.
void AddTriangle(ShapeMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
  const Vec3 pa = mesh.vertices[a], pb = mesh.vertices[b], pc = mesh.vertices[c];
  const Vec3 normal = Vec3::Cross(pb - pa, pc - pa);
  // The cross product is twice the area, so this drops triangles of less than about 0.0000005
  // square units. Lathe relies on it where a ring shrinks to a point on the axis.
  if (normal.SqrMagnitude() < 1e-12f) return;
  auto& indices = mesh.parts.back();
  // Swapping two corners reverses the sign of the cross product, so callers may pass the corners
  // in either turning direction.
  if (Vec3::Dot(normal, outward) < 0.0f) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

// For a convex solid around the origin, the direction from the origin to a face's middle also
// points out of that face, so the middle can serve as `outward`.
Vec3 Centre(const ShapeMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  return (mesh.vertices[a] + mesh.vertices[b] + mesh.vertices[c]) / 3.0f;
}

// Two triangles over the quad a b c d (in order around it), facing away from the origin.
void AddQuadOutward(ShapeMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // The quad is split along a to c. Where a and b meet at the bottom pole, the first triangle has
  // no area and the second remains; where c and d meet at the top pole, it is the other way round.
  AddTriangle(mesh, a, b, c, Centre(mesh, a, b, c));
  AddTriangle(mesh, a, c, d, Centre(mesh, a, c, d));
}

// The one empty part is needed before the first AddTriangle, which appends to parts.back().
ShapeMesh NewMesh() {
  ShapeMesh mesh;
  mesh.parts.emplace_back();
  return mesh;
}

// The profile (radius, height) from bottom to top turned around the y axis.
ShapeMesh Lathe(const std::vector<Vec2>& profile) {
  // The profile needs at least two points, since the texture's height is divided by rings - 1.
  // That height follows the point's index, not its distance: the four points of a cylinder get 0,
  // 1/3, 2/3 and 1, so its side shows the middle third of the texture.
  ShapeMesh mesh = NewMesh();
  const std::size_t rings = profile.size();
  for (std::size_t i = 0; i < rings; ++i) {
    // Nine vertices go round for eight sides. The last lies where the first does but has u = 1
    // instead of 0, so the texture does not run backwards across the closing side.
    for (int j = 0; j <= kRoundSides; ++j) {
      const float angle = 2.0f * math::PI * static_cast<float>(j) / kRoundSides;
      AddVertex(mesh, {profile[i].x * std::cos(angle), profile[i].y, profile[i].x * std::sin(angle)},
                {static_cast<float>(j) / kRoundSides, static_cast<float>(i) / static_cast<float>(rings - 1)});
    }
  }
  // A ring takes kRoundSides + 1 places in the vertex list, so ring 2, side 3 is vertex 2 * 9 + 3
  // = 21.
  const auto at = [](std::size_t ring, int side) {
    return static_cast<std::uint32_t>(ring * (kRoundSides + 1) + static_cast<std::size_t>(side));
  };
  for (std::size_t i = 0; i + 1 < rings; ++i) {
    for (int j = 0; j < kRoundSides; ++j) AddQuadOutward(mesh, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
  }
  return mesh;
}

// Quarter circle of `rings` steps from the side (0) to the pole (1), around height `y`, towards `sign`.
void AddCap(std::vector<Vec2>& profile, float radius, float y, float sign, bool towardsPole) {
  for (int k = 0; k <= kCapRings; ++k) {
    // Lathe wants its points from bottom to top, so the lower cap is walked from pole to side and
    // the upper one from side to pole. With radius 1, y 0.5 and sign 1 the upper points are about
    // (1, 0.5), (0.71, 1.21) and (0, 1.5).
    const int step = towardsPole ? k : kCapRings - k;
    const float angle = 0.5f * math::PI * static_cast<float>(step) / kCapRings;
    profile.push_back({radius * std::cos(angle), y + sign * radius * std::sin(angle)});
  }
}

}  // namespace

ShapeMesh Box(Vec3 size) {
  ShapeMesh mesh = NewMesh();
  const Vec3 h = size * 0.5f;
  // Per face: its outward axis and two axes across it.
  const Vec3 axes[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  // These serve as texture places and, stretched from 0..1 to -1..1, as positions across the face.
  // For size (2, 4, 6), corner {1, 0} of the +x face is (1, -1, 1) before scaling by h and (1, -2,
  // 3) after.
  static constexpr Vec2 kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const auto& face : axes) {
    std::uint32_t corners[4];
    for (int k = 0; k < 4; ++k) {
      const Vec3 local = face[0] + face[1] * (kCorners[k].x * 2.0f - 1.0f) + face[2] * (kCorners[k].y * 2.0f - 1.0f);
      corners[k] = AddVertex(mesh, Vec3::Scale(local, h), kCorners[k]);
    }
    // The axes across a face are not listed in a consistent turning direction; passing the face's
    // own axis lets AddTriangle settle the winding.
    AddTriangle(mesh, corners[0], corners[1], corners[2], face[0]);
    AddTriangle(mesh, corners[0], corners[2], corners[3], face[0]);
  }
  return mesh;
}

ShapeMesh Plane(float width, float depth) {
  ShapeMesh mesh = NewMesh();
  // Cut into cells, so that a texture bends less with the view.
  const auto cells = [](float length) {
    // A length of 10 gives ceil(2.5) = 3 cells; 40 would give 10 and is held to 8, so its cells
    // are 5 long. The lower bound of 1 keeps the divisions by the cell count valid for a length of
    // zero.
    return std::clamp(static_cast<int>(std::ceil(length / kPlaneCell)), 1, kPlaneMostCells);
  };
  const int across = cells(width), along = cells(depth);
  for (int j = 0; j <= along; ++j) {
    for (int i = 0; i <= across; ++i) {
      const Vec2 uv{static_cast<float>(i) / static_cast<float>(across), static_cast<float>(j) / static_cast<float>(along)};
      AddVertex(mesh, {(uv.x - 0.5f) * width, 0.0f, (uv.y - 0.5f) * depth}, uv);
    }
  }
  const auto at = [across](int i, int j) { return static_cast<std::uint32_t>(j * (across + 1) + i); };
  for (int j = 0; j < along; ++j) {
    for (int i = 0; i < across; ++i) {
      // The direction is given outright because the plane passes through the origin: a triangle's
      // middle lies in the plane and says nothing about which side is up.
      AddTriangle(mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1), Vec3::Up());
      AddTriangle(mesh, at(i, j), at(i + 1, j + 1), at(i, j + 1), Vec3::Up());
    }
  }
  return mesh;
}

ShapeMesh Cylinder(float diameter, float height) {
  const float r = diameter * 0.5f, h = height * 0.5f;
  // Starting and ending at radius 0 closes both ends with flat discs.
  return Lathe({{0, -h}, {r, -h}, {r, h}, {0, h}});
}

ShapeMesh Sphere(float diameter) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= kSphereRings; ++i) {
    // Runs from -90 to 90 degrees in steps of 30, that is from the bottom pole to the top one.
    const float angle = math::PI * (static_cast<float>(i) / kSphereRings - 0.5f);
    profile.push_back({diameter * 0.5f * std::cos(angle), diameter * 0.5f * std::sin(angle)});
  }
  return Lathe(profile);
}

ShapeMesh Capsule(float diameter, float height) {
  const float r = diameter * 0.5f;
  // Half the length between the two caps: diameter 1 and height 2 give 0.5, and with the radius
  // 0.5 the half height is 1 again. A height below the diameter gives 0, so the result is a full
  // sphere; its two middle rings then coincide and the quads between them are dropped.
  const float straight = std::max(0.0f, height * 0.5f - r);
  std::vector<Vec2> profile;
  AddCap(profile, r, -straight, -1.0f, false);
  AddCap(profile, r, straight, 1.0f, true);
  return Lathe(profile);
}

ShapeMesh Tube(const std::vector<Vec3>& points, float diameter) {
  ShapeMesh mesh = NewMesh();
  if (points.size() < 2) return mesh;
  const float r = diameter * 0.5f;
  const std::size_t rings = points.size();
  for (std::size_t i = 0; i < rings; ++i) {
    // An inner ring faces along the line between its two neighbours, which splits the bend at that
    // point; the first and last rings use their single segment.
    const Vec3 along = (points[std::min(i + 1, rings - 1)] - points[i == 0 ? 0 : i - 1]).Normalized();
    Vec3 side = Vec3::Cross(Vec3::Up(), along);
    // A vertical stretch is parallel to Up and leaves no usable cross product, so Right takes its
    // place.
    if (side.SqrMagnitude() < 1e-6f) side = Vec3::Cross(Vec3::Right(), along);
    side = side.Normalized();
    const Vec3 lift = Vec3::Cross(along, side);
    for (int j = 0; j <= kTubeSides; ++j) {
      const float angle = 2.0f * math::PI * static_cast<float>(j) / kTubeSides;
      AddVertex(mesh, points[i] + (side * std::cos(angle) + lift * std::sin(angle)) * r,
                {static_cast<float>(j) / kTubeSides, static_cast<float>(i) / static_cast<float>(rings - 1)});
    }
  }
  const auto at = [](std::size_t ring, int side) {
    return static_cast<std::uint32_t>(ring * (kTubeSides + 1) + static_cast<std::size_t>(side));
  };
  for (std::size_t i = 0; i + 1 < rings; ++i) {
    for (int j = 0; j < kTubeSides; ++j) {
      // Outward is away from the curve, not from the origin.
      const std::uint32_t a = at(i, j), b = at(i, j + 1), c = at(i + 1, j + 1), d = at(i + 1, j);
      AddTriangle(mesh, a, b, c, Centre(mesh, a, b, c) - points[i]);
      AddTriangle(mesh, a, c, d, Centre(mesh, a, c, d) - points[i]);
    }
  }
  return mesh;
}

}  // namespace engine::shape_meshes
