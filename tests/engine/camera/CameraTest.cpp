/*
 * Checks the mapping between world and screen for perspective and orthographic views, and the rays
 * used to pick colliders. Screen points are in pixels with y upwards, and their z is the depth
 * along the camera's forward axis. The tests share one pose and a screen of 1000 x 2000, so the
 * view is half as wide as it is high. Expected points are built as the camera's position, plus
 * forward times depth, plus an offset across the view.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/VectorNear.h"

using engine::Camera;
using engine::Physics;
using engine::Screen;
using engine::SceneObject;
using engine::Vec3;
using testsupport::ExpectNear;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
    // The size is set after the reset so that nothing the reset does can replace it.
    Screen::SetSize(1000, 2000);
  }
  void TearDown() override { engine::StaticResets::ResetAll(); }

  // A camera at (0, 10, -10) pitched 45 degrees down, looking at the origin.
  static Camera& LookingAtOrigin() {
    SceneObject& object = SceneObject::Create("Main Camera");
    object.SetPosition({0, 10, -10});
    object.SetEulerAngles({45, 0, 0});
    return object.AddComponent<Camera>();
  }
};

}  // namespace

TEST_F(CameraTest, PerspectiveMapsBetweenWorldAndScreen) {
  Camera& camera = LookingAtOrigin();
  EXPECT_FLOAT_EQ(camera.aspect(), 0.5f);
  const float depth = std::sqrt(200.0f);
  ExpectNear(camera.WorldToScreen({0, 0, 0}), {500, 1000, depth}, 1e-3f);
  // The top edge of the view at depth d is d x tan(30) above the centre line; the right edge half that.
  const float half = std::tan(30.0f * 3.14159265f / 180.0f);
  ExpectNear(camera.ScreenToWorld({500, 2000, 1}), Vec3{0, 10, -10} + camera.sceneObject().forward() + camera.sceneObject().up() * half);
  // At depth 2 the half height is 2 x tan(30), and the aspect of 0.5 brings the half width back to
  // tan(30).
  ExpectNear(camera.ScreenToWorld({1000, 1000, 2}), Vec3{0, 10, -10} + camera.sceneObject().forward() * 2 + Vec3{half, 0, 0});
  for (const Vec3 screen : {Vec3{0, 0, 5}, Vec3{123, 1777, 30}, Vec3{999, 1, 0.5f}}) {
    ExpectNear(camera.WorldToScreen(camera.ScreenToWorld(screen)), screen, 2e-3f);
  }
}

TEST_F(CameraTest, OrthographicKeepsTheSizeAtEveryDepth) {
  Camera& camera = LookingAtOrigin();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(8);
  const Vec3 up = camera.sceneObject().up();
  // Size 8 is half the view's height, so half its width is 4, at depth 7 just as at depth 1.
  ExpectNear(camera.ScreenToWorld({500, 2000, 1}), Vec3{0, 10, -10} + camera.sceneObject().forward() + up * 8);
  ExpectNear(camera.ScreenToWorld({1000, 1000, 7}), Vec3{0, 10, -10} + camera.sceneObject().forward() * 7 + Vec3{4, 0, 0});
  const engine::Ray ray = camera.ScreenRay({750, 500});
  ExpectNear(ray.direction, camera.sceneObject().forward());
  // The ray starts 0.3 in front of the camera, so 12 along it is depth 12.3.
  ExpectNear(camera.WorldToScreen(ray.GetPoint(12)), {750, 500, 12.3f}, 2e-3f);
}

TEST_F(CameraTest, AScreenRayHitsTheNearestColliderOfTheMaskedLayers) {
  Camera& camera = LookingAtOrigin();
  // A seat on layer 6 in front of a block on layer 7, both at the screen's centre.
  SceneObject& seat = SceneObject::Create("Seat");
  seat.SetLayer(6);
  // The view line runs from (0, 10, -10) to the origin; 7 steps of (0, -1, 1) along it give (0, 3,
  // -3), in front of the block.
  seat.SetPosition({0, 3, -3});
  seat.AddComponent<engine::BoxCollider>();
  SceneObject& block = SceneObject::Create("Block");
  block.SetLayer(7);
  block.AddComponent<engine::BoxCollider>().SetSize({4, 4, 4});

  const engine::Ray ray = camera.ScreenRay({500, 1000});
  ExpectNear(ray.origin, Vec3{0, 10, -10} + camera.sceneObject().forward() * 0.3f);
  ExpectNear(ray.direction, camera.sceneObject().forward());
  engine::RayHit hit;
  ASSERT_TRUE(Physics::CastRay(ray, hit, 100.0f, (1 << 6) | (1 << 7)));
  EXPECT_EQ(hit.collider->name(), "Seat");
  ASSERT_TRUE(Physics::CastRay(ray, hit, 100.0f, 1 << 7));
  EXPECT_EQ(hit.collider->name(), "Block");
  // Off to the side of both, nothing.
  EXPECT_FALSE(Physics::CastRay(camera.ScreenRay({5, 1000}), hit, 100.0f, (1 << 6) | (1 << 7)));
}
