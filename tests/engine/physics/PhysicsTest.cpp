#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/VectorNear.h"

using engine::BoxCollider;
using engine::Physics;
using engine::Ray;
using engine::RayHit;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vec3;
using testsupport::ExpectNear;

namespace {

constexpr int kHeroLayer = 6;
constexpr int kEquipLayer = 7;
constexpr std::int32_t kHero = 1 << kHeroLayer;
constexpr std::int32_t kEquip = 1 << kEquipLayer;

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  void TearDown() override { engine::StaticResets::ResetAll(); }

  static BoxCollider& Box(const char* name, Vec3 position, Vec3 size, int layer) {
    SceneObject& object = SceneObject::Create(name);
    object.SetPosition(position);
    object.SetLayer(layer);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }

  static const SceneObject* HitObject(const Ray& ray, std::int32_t mask, float maxDistance = 1000.0f) {
    RayHit hit;
    return Physics::CastRay(ray, hit, maxDistance, mask) ? &hit.collider->sceneObject() : nullptr;
  }
};

}  // namespace

TEST_F(PhysicsTest, TheLayerMaskPicksBetweenOverlappingBoxes) {
  // The seat spans z 9..11, the block behind it 9.5..12.5: they overlap, on different layers.
  const BoxCollider& seat = Box("Seat", {0, 0, 10}, {2, 2, 2}, kHeroLayer);
  const BoxCollider& block = Box("Block", {0, 0, 11}, {3, 3, 3}, kEquipLayer);
  const Ray ray({0, 0, 0}, {0, 0, 1});

  RayHit hit;
  ASSERT_TRUE(Physics::CastRay(ray, hit, 100.0f, kHero | kEquip));
  EXPECT_EQ(&hit.collider->sceneObject(), &seat.sceneObject());
  EXPECT_FLOAT_EQ(hit.distance, 9.0f);
  // Masked to the block's layer the ray passes through the nearer seat.
  ASSERT_TRUE(Physics::CastRay(ray, hit, 100.0f, kEquip));
  EXPECT_EQ(&hit.collider->sceneObject(), &block.sceneObject());
  EXPECT_FLOAT_EQ(hit.distance, 9.5f);
  ExpectNear(hit.point, {0, 0, 9.5f});
  ExpectNear(hit.normal, {0, 0, -1});
  EXPECT_EQ(HitObject(ray, kHero), &seat.sceneObject());
  EXPECT_EQ(HitObject(ray, 0), nullptr);
  EXPECT_EQ(HitObject(ray, 1 << 3), nullptr);
  // Beyond the ray's length nothing is hit.
  EXPECT_EQ(HitObject(ray, kHero | kEquip, 8.9f), nullptr);
  EXPECT_EQ(HitObject(ray, kEquip, 9.4f), nullptr);
}

TEST_F(PhysicsTest, CastRayAllListsEveryHitNearestFirst) {
  SceneObject& ball = SceneObject::Create("Ball");
  ball.SetPosition({0, 0, 20});
  ball.AddComponent<SphereCollider>().SetRadius(2.0f);
  Box("Far", {0, 0, 30}, {1, 1, 1}, 0);
  Box("Near", {0, 0, 5}, {1, 1, 1}, 0);
  Box("Aside", {5, 0, 10}, {1, 1, 1}, 0);

  const auto hits = Physics::CastRayAll(Ray({0, 0, 0}, {0, 0, 2}), 100.0f, Physics::kAllLayers);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->name(), "Near");
  EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
  EXPECT_EQ(hits[1].collider->name(), "Ball");
  EXPECT_FLOAT_EQ(hits[1].distance, 18.0f);
  ExpectNear(hits[1].normal, {0, 0, -1});
  EXPECT_EQ(hits[2].collider->name(), "Far");
  EXPECT_EQ(Physics::CastRayAll(Ray({0, 0, 0}, {0, 0, 1}), 10.0f).size(), 1u);
}

TEST_F(PhysicsTest, ShapesFollowTheirTransforms) {
  // A child box of a turned, scaled parent: world size 2 x 4 x 2 about (10, 0, 0).
  SceneObject& parent = SceneObject::Create("Parent");
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  SceneObject& child = SceneObject::Create("Child", &parent);
  BoxCollider& box = child.AddComponent<BoxCollider>();
  box.SetSize({1, 2, 1});

  RayHit hit;
  ASSERT_TRUE(Physics::CastRay(Ray({10, 10, 0}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
  ExpectNear(hit.normal, {0, 1, 0});
  // A diagonal ray meets the box's +x face, turned by the parent.
  ASSERT_TRUE(Physics::CastRay(Ray({20, 0, 0}, {-1, 0, 0}), hit));
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);

  // Moving after a cast: the next cast sees the new place.
  parent.SetPosition({0, 0, 50});
  EXPECT_FALSE(Physics::CastRay(Ray({10, 10, 0}, {0, -1, 0}), hit));
  ASSERT_TRUE(Physics::CastRay(Ray({0, 10, 50}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
  // A turned box: 45 degrees about y puts a corner toward the ray.
  child.SetLocalEulerAngles({0, 45, 0});
  box.SetSize({1, 1, 1});
  ASSERT_TRUE(Physics::CastRay(Ray({0, 0, 40}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f);
  // A sphere scales with the largest axis.
  SceneObject& ball = SceneObject::Create("Ball");
  ball.SetLocalScale({1, 3, 1});
  ball.AddComponent<SphereCollider>().SetCenter({0, 0, 1});
  ASSERT_TRUE(Physics::CastRay(Ray({0, 0, -10}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

TEST_F(PhysicsTest, OnlyActiveEnabledCollidersOutsideTheRayAreHit) {
  BoxCollider& box = Box("Box", {0, 0, 10}, {2, 2, 2}, 0);
  SceneObject& ignored = SceneObject::Create("Ignored");
  ignored.SetLayer(2);
  ignored.AddComponent<SphereCollider>();
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RayHit hit;
  EXPECT_TRUE(Physics::CastRay(ray, hit));

  box.SetEnabled(false);
  EXPECT_FALSE(Physics::CastRay(ray, hit));
  box.SetEnabled(true);
  box.sceneObject().SetActive(false);
  EXPECT_FALSE(Physics::CastRay(ray, hit));
  box.sceneObject().SetActive(true);
  // A ray that starts inside a shape does not hit it; the default mask skips layer 2.
  EXPECT_FALSE(Physics::CastRay(Ray({0, 0, 10}, {0, 0, 1}), hit));
  EXPECT_FALSE(Physics::CastRay(Ray({0, 0, -5}, {0, 0, 1}), hit, 10.0f));
  ASSERT_TRUE(Physics::CastRay(Ray({0, 0, -5}, {0, 0, 1}), hit, 10.0f, Physics::kAllLayers));
  EXPECT_EQ(hit.collider->name(), "Ignored");
  EXPECT_FALSE(Physics::CastRay(Ray({0, 0, 0}, {0, 0, 0}), hit, 100.0f, Physics::kAllLayers));

  box.sceneObject().Destroy();
  EXPECT_FALSE(Physics::CastRay(ray, hit));
  engine::Scene::FreeDestroyed();
  EXPECT_EQ(Physics::ColliderCount(), 1u);
  // A scene reset drops objects without callbacks; their colliders still leave.
  engine::Scene::Reset();
  EXPECT_EQ(Physics::ColliderCount(), 0u);
}
