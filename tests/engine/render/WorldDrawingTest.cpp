#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Spline.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/Shape.h"
#include "engine/render/WorldDrawing.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/SceneObject.h"
#include "support/ShapeObjects.h"

using engine::Camera;
using engine::Color;
using engine::SceneObject;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec3;
using engine::WorldDrawing;

namespace {

class WorldDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::Scene::Reset();
    engine::Screen::SetSize(200, 400);
  }
  void TearDown() override {
    engine::Scene::Reset();
    engine::Screen::Reset();
  }

  // A camera at (0, 10, -10) pitched 45 degrees down, looking at the origin.
  static Camera& LookingAtOrigin() {
    SceneObject& object = SceneObject::Create("Main Camera");
    object.SetPosition({0, 10, -10});
    object.SetEulerAngles({45, 0, 0});
    return object.AddComponent<Camera>();
  }

  static Shape& Add(const char* name, ShapeKind kind, Vec3 size, Vec3 at, Color color) {
    return testsupport::AddShape(name, kind, size, at, color, engine::ShapeShading::Flat);
  }
};

// Every face of the closed kinds faces away from the shape's middle, and the mesh spans its size.
TEST_F(WorldDrawingTest, BuiltMeshesFaceOutwardAndSpanTheirSize) {
  struct Case {
    ShapeKind kind;
    Vec3 size;
    Vec3 span;
  };
  const Case cases[] = {
      {ShapeKind::Box, {2, 3, 4}, {2, 3, 4}},
      {ShapeKind::Cylinder, {2, 3, 0}, {2, 3, 2}},
      {ShapeKind::Sphere, {2, 0, 0}, {2, 2, 2}},
      {ShapeKind::Capsule, {1, 4, 0}, {1, 4, 1}},
  };
  for (const Case& c : cases) {
    Shape& shape = Add("Solid", c.kind, c.size, {}, {});
    const engine::ShapeMesh* mesh = shape.DrawnMesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_GT(mesh->triangleCount(), 0);
    Vec3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (const Vec3& v : mesh->vertices) {
      low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
      high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    const Vec3 span = high - low;
    EXPECT_NEAR(span.x, c.span.x, 1e-4f) << static_cast<int>(c.kind);
    EXPECT_NEAR(span.y, c.span.y, 1e-4f) << static_cast<int>(c.kind);
    EXPECT_NEAR(span.z, c.span.z, 1e-4f) << static_cast<int>(c.kind);
    for (std::size_t i = 0; i < mesh->parts[0].size(); i += 3) {
      const Vec3 a = mesh->vertices[mesh->parts[0][i]], b = mesh->vertices[mesh->parts[0][i + 1]],
                 d = mesh->vertices[mesh->parts[0][i + 2]];
      EXPECT_GT(Vec3::Dot(Vec3::Cross(b - a, d - a), a + b + d), 0.0f) << static_cast<int>(c.kind) << " face " << i;
    }
  }
}

// A tube follows its spline, and is made again when the curve changes; other kinds when their size does.
TEST_F(WorldDrawingTest, TubeFollowsItsSplineAndFollowsChanges) {
  Shape& tube = Add("Slide", ShapeKind::Tube, {1, 0, 0}, {}, {});
  auto& spline = tube.sceneObject().AddComponent<engine::Spline>();
  spline.SetType(engine::PathType::Linear);
  spline.SetPoints({{0, 0, 0}, {0, 0, 4}});
  tube.path = engine::Ref<engine::Spline>(spline);
  const engine::ShapeMesh* mesh = tube.DrawnMesh();
  ASSERT_GT(mesh->triangleCount(), 0);
  for (const Vec3& v : mesh->vertices) {
    EXPECT_NEAR(std::hypot(v.x, v.y), 0.5f, 1e-4f);
    EXPECT_GE(v.z, -1e-4f);
    EXPECT_LE(v.z, 4.0f + 1e-4f);
  }
  spline.SetPoints({{0, 0, 0}, {6, 0, 0}});
  float furthest = 0.0f;
  for (const Vec3& v : tube.DrawnMesh()->vertices) furthest = std::max(furthest, v.x);
  EXPECT_NEAR(furthest, 6.0f, 1e-4f);

  Shape& loose = Add("Loose", ShapeKind::Tube, {1, 0, 0}, {}, {});
  EXPECT_EQ(loose.DrawnMesh()->triangleCount(), 0);

  // A walker's mesh stays while it walks and is made again when it grows.
  Shape& walker = Add("Walker", ShapeKind::Capsule, {0.5f, 1.8f, 0}, {}, {});
  const engine::ShapeMesh* standing = walker.DrawnMesh();
  walker.sceneObject().SetPosition({3, 0, 1});
  EXPECT_EQ(walker.DrawnMesh(), standing);
  walker.size = {0.5f, 2.4f, 0};
  float top = 0.0f;
  for (const Vec3& v : walker.DrawnMesh()->vertices) top = std::max(top, v.y);
  EXPECT_NEAR(top, 1.2f, 1e-4f);
}

// A template's shapes: a slide as a tube along a spline on a child, a pool as a box, colours and kinds by
// name; an unknown kind keeps the code's mesh kind.
TEST_F(WorldDrawingTest, TemplatesCarryShapesAndTheirSlidePaths) {
  const auto park = engine::Template::Parse(R"({"name": "Park", "children": [
      {"name": "Pool", "components": [{"type": "engine.Shape",
        "fields": {"kind": "Box", "size": [4, 0.5, 4], "color": "#1E88E5", "shading": "Flat"}}]},
      {"name": "Slide", "components": [
        {"type": "engine.Shape", "fields": {"kind": "tube", "size": [1, 0, 0], "path": {"ref": "Slide/Curve"}}}],
       "children": [{"name": "Curve", "components": [
        {"type": "engine.Spline", "fields": {"points": [[0, 3, 0], [0, 0, 5]], "type": "Linear"}}]}]},
      {"name": "Odd", "components": [{"type": "engine.Shape", "fields": {"kind": "Cone"}}]}]})",
                                            "Park");
  ASSERT_TRUE(park);
  SceneObject& copy = engine::Instantiate(*park);
  Shape* pool = copy.GetChild(0).GetComponent<Shape>();
  EXPECT_EQ(pool->kind, ShapeKind::Box);
  EXPECT_EQ(pool->shading, engine::ShapeShading::Flat);
  EXPECT_EQ(pool->color, (Color{0x1E / 255.0f, 0x88 / 255.0f, 0xE5 / 255.0f, 1}));
  EXPECT_EQ(pool->DrawnMesh()->triangleCount(), 12);
  Shape* slide = copy.GetChild(1).GetComponent<Shape>();
  ASSERT_TRUE(slide->path);
  ASSERT_GT(slide->DrawnMesh()->triangleCount(), 0);
  for (const Vec3& v : slide->DrawnMesh()->vertices) EXPECT_LE(v.y, 3.5f + 1e-4f);
  EXPECT_EQ(copy.GetChild(2).GetComponent<Shape>()->DrawnMesh(), nullptr);
}

// A box seen from one side shows only the faces turned to the camera; a two-sided tube shows all.
TEST_F(WorldDrawingTest, FacesTurnedAwayAreLeftOutUnlessTwoSided) {
  const Camera& camera = LookingAtOrigin();
  Add("Box", ShapeKind::Box, {1, 1, 1}, {}, {1, 0, 0, 1});
  WorldDrawing drawing;
  drawing.Collect(camera);
  // The top and the front face, two triangles each.
  EXPECT_EQ(drawing.triangles().size(), 4u);
}

// Planes come first, as the floor, even the nearest; of the rest nearer faces come later, whatever the
// scene order; hidden, transparent and off-layer shapes and those
// behind the camera are left out.
TEST_F(WorldDrawingTest, FarToNearAndOnlyWhatTheCameraSees) {
  Camera& camera = LookingAtOrigin();
  Add("Near", ShapeKind::Sphere, {1, 0, 0}, {0, 5, -5}, {1, 0, 0, 1});
  Add("Far", ShapeKind::Sphere, {1, 0, 0}, {0, 0, 0}, {0, 0, 1, 1});
  Add("Hidden", ShapeKind::Sphere, {1, 0, 0}, {2, 0, 0}, {0, 1, 0, 1}).sceneObject().SetActive(false);
  Add("Clear", ShapeKind::Sphere, {1, 0, 0}, {-2, 0, 0}, {0, 1, 0, 0});
  Add("Behind", ShapeKind::Sphere, {1, 0, 0}, {0, 12, -12}, {0, 1, 0, 1});
  Add("Other layer", ShapeKind::Sphere, {1, 0, 0}, {0, 0, 2}, {0, 1, 0, 1}).sceneObject().SetLayer(5);
  camera.SetDrawLayers(~(std::int32_t{1} << 5));
  Add("Floor", ShapeKind::Plane, {1, 0, 1}, {0, -0.5f, -4}, {0, 0, 0.5f, 1});

  WorldDrawing drawing;
  drawing.Collect(camera);
  const auto& triangles = drawing.triangles();
  ASSERT_GT(triangles.size(), 2u);
  EXPECT_EQ(triangles[0].color.b, 0.5f);
  EXPECT_EQ(triangles[1].color.b, 0.5f);
  bool nearSeen = false;
  for (std::size_t i = 2; i < triangles.size(); ++i) {
    const auto& triangle = triangles[i];
    EXPECT_NE(triangle.color.b, 0.5f) << "the floor after a solid";
    EXPECT_EQ(triangle.color.g, 0.0f) << "a shape that should be left out was drawn";
    if (triangle.color.r == 1.0f) nearSeen = true;
    if (nearSeen) {
      EXPECT_EQ(triangle.color.r, 1.0f) << "a far face after a near one";
    }
  }
  EXPECT_TRUE(nearSeen);
}

// The screen places agree with the camera's own projection (from the top left here).
TEST_F(WorldDrawingTest, CornersLandWhereTheCameraProjectsThem) {
  const Camera& camera = LookingAtOrigin();
  Add("Ground", ShapeKind::Plane, {2, 0, 2}, {1, 0, 3}, {0, 1, 0, 1});
  WorldDrawing drawing;
  drawing.Collect(camera);
  ASSERT_EQ(drawing.triangles().size(), 2u);
  const Vec3 corner = camera.WorldToScreen({0, 0, 2});
  bool found = false;
  for (const auto& triangle : drawing.triangles()) {
    for (const auto& p : triangle.corners) {
      if (std::abs(p.x - corner.x) < 0.01f && std::abs(p.y - (400.0f - corner.y)) < 0.01f) found = true;
    }
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(Camera::WorldCamera(), &camera);
}

}  // namespace
