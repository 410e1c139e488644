#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/anim/Spline.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/Shape.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

using engine::SceneObject;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec3;

Shape& Add(ShapeKind kind, Vec3 size, Vec3 at, engine::Color color) {
  SceneObject& object = SceneObject::Create("Shape");
  object.SetPosition(at);
  Shape& shape = object.AddComponent<Shape>();
  shape.kind = kind;
  shape.size = size;
  shape.color = color;
  return shape;
}

// A park's worth of shapes: ground, six pools with their counters, four slides, thirty trees and
// `visitors` walkers, seen from the park camera's angle.
void BuildPark(int visitors) {
  SceneObject& eye = SceneObject::Create("Main Camera");
  eye.SetPosition({-15, 24, -15});
  eye.SetEulerAngles({45, 45, 0});
  eye.AddComponent<engine::Camera>();
  Add(ShapeKind::Plane, {60, 0, 60}, {}, {0.35f, 0.7f, 0.3f, 1});
  for (int i = 0; i < 6; ++i) {
    const Vec3 at{static_cast<float>(i % 3) * 9.0f - 9.0f, 0.2f, static_cast<float>(i / 3) * 10.0f - 5.0f};
    Add(ShapeKind::Box, {6, 0.4f, 6}, at, {0.1f, 0.5f, 0.9f, 1});
    Add(ShapeKind::Box, {1.5f, 1, 0.8f}, at + Vec3{0, 0.3f, -4}, {0.8f, 0.6f, 0.3f, 1});
  }
  for (int i = 0; i < 4; ++i) {
    Shape& slide = Add(ShapeKind::Tube, {1, 0, 0}, {static_cast<float>(i) * 6.0f - 9.0f, 0, 12}, {0.9f, 0.3f, 0.6f, 1});
    auto& spline = slide.sceneObject().AddComponent<engine::Spline>();
    spline.SetPoints({{0, 6, 0}, {2, 4, -2}, {0, 2, -4}, {2, 0.5f, -6}});
    slide.path = engine::Ref<engine::Spline>(spline);
  }
  for (int i = 0; i < 30; ++i) {
    Add(ShapeKind::Sphere, {2, 0, 0}, {static_cast<float>(i % 10) * 5.0f - 22.0f, 1.5f, (i < 10 ? -20.0f : i < 20 ? 20.0f : 25.0f)},
        {0.2f, 0.55f, 0.2f, 1});
  }
  for (int i = 0; i < visitors; ++i) {
    Add(ShapeKind::Capsule, {0.5f, 1.6f, 0}, {static_cast<float>(i % 10) * 2.0f - 10.0f, 0.8f, static_cast<float>(i / 10) * 2.0f - 10.0f},
        {0.9f, 0.4f + 0.005f * static_cast<float>(i), 0.3f, 1});
  }
}

// One world frame of the park drawn by the windowed renderer through SDL's software renderer into a
// surface of the window's size (405 x 720, the logical screen scaled down); by visitors and shadow mode
// (hard and soft, the high quality level's, or off).
void BM_WorldFrame_SoftwareWindowSize(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Scene::Reset();
  engine::Screen::Reset();
  BuildPark(static_cast<int>(state.range(0)));
  engine::DisplaySettings::SetShadowMode(static_cast<engine::ShadowMode>(state.range(1)));
  engine::SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 405, 720, 32, SDL_PIXELFORMAT_RGBA32));
  engine::SdlHandle<SDL_Renderer> target(SDL_CreateSoftwareRenderer(surface.get()));
  if (!target) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  auto drawer = std::make_unique<engine::SdlRenderer>(*target, engine::Screen::width(), engine::Screen::height(), "");
  for (auto _ : state) {
    drawer->RenderFrame();
    benchmark::ClobberMemory();
  }
  drawer.reset();
  engine::DisplaySettings::Reset();
  engine::Scene::Reset();
}
BENCHMARK(BM_WorldFrame_SoftwareWindowSize)
    ->ArgsProduct({{50, 150}, {static_cast<int>(engine::ShadowMode::HardAndSoft), static_cast<int>(engine::ShadowMode::Off)}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
