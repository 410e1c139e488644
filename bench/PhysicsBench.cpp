#include <benchmark/benchmark.h>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/CameraMgr.h"

namespace {

using engine::Physics;
using engine::SceneObject;
using engine::Vec3;

// A park-sized field of 500 colliders (boxes and spheres, some turned) under one root, on two layers.
SceneObject& BuildField() {
  engine::Log::SetStderrEnabled(false);
  engine::Scene::Reset();
  Physics::Reset();
  engine::Random::Seed(7);
  SceneObject& root = SceneObject::Create("Park");
  for (int i = 0; i < 500; ++i) {
    SceneObject& object = SceneObject::Create("Collider", &root);
    object.SetLocalPosition({engine::Random::Range(-50.0f, 50.0f), 0.0f, engine::Random::Range(-50.0f, 50.0f)});
    object.SetLocalEulerAngles({0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f});
    object.SetLayer(i % 2 == 0 ? 6 : 7);
    if (i % 3 == 0) {
      object.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
    } else {
      object.AddComponent<engine::BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
    }
  }
  return root;
}

// A camera ray looking down at the field, as a tap would cast it.
engine::Ray TapRay() { return engine::Ray({3.0f, 40.0f, -60.0f}, Vec3{0.0f, -0.6f, 0.8f}); }

void BM_CastRay500Colliders(benchmark::State& state) {
  BuildField();
  const engine::Ray ray = TapRay();
  engine::RayHit hit;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics::CastRay(ray, hit, 200.0f, (1 << 6) | (1 << 7)));
  }
  engine::Scene::Reset();
}
BENCHMARK(BM_CastRay500Colliders);

// The first cast after something moved brings all 500 cached shapes up to date.
void BM_CastRay500CollidersAfterAMove(benchmark::State& state) {
  SceneObject& root = BuildField();
  const engine::Ray ray = TapRay();
  engine::RayHit hit;
  float x = 0.0f;
  for (auto _ : state) {
    x = x > 1.0f ? 0.0f : x + 0.001f;
    root.SetLocalPosition({x, 0.0f, 0.0f});
    benchmark::DoNotOptimize(Physics::CastRay(ray, hit, 200.0f, (1 << 6) | (1 << 7)));
  }
  engine::Scene::Reset();
}
BENCHMARK(BM_CastRay500CollidersAfterAMove);

// A frame of the park camera at rest over the field, then the frame's first cast: a camera that does
// not move leaves the cached shapes as they are.
void BM_StillCameraFrameThenCastRay500Colliders(benchmark::State& state) {
  SceneObject& root = BuildField();
  SceneObject& follow = SceneObject::Create("Follow", &root);
  auto& mgr = SceneObject::Create("CameraMgr").AddComponent<Pebblekit::CameraMgr>();
  mgr.mCamera = &SceneObject::Create("Main Camera").AddComponent<engine::Camera>();
  mgr.mCameraFollow = &follow;
  mgr.mCameraDis = 20.0f;
  mgr.mCameraEuler = {60.0f, 0.0f, 0.0f};
  mgr.Init();
  for (int frame = 0; frame < 10; ++frame) mgr.LogicUpdate();
  const engine::Ray ray = TapRay();
  engine::RayHit hit;
  for (auto _ : state) {
    mgr.LogicUpdate();
    benchmark::DoNotOptimize(Physics::CastRay(ray, hit, 200.0f, (1 << 6) | (1 << 7)));
  }
  Pebblekit::CameraMgr::DestroyInstance();
  engine::Scene::Reset();
}
BENCHMARK(BM_StillCameraFrameThenCastRay500Colliders);

}  // namespace
