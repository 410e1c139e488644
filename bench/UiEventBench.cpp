#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

engine::SceneObject& Widget(const std::string& name, engine::SceneObject& parent, float x, float y, float w, float h) {
  engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
  object.SetLocalPosition({x, y, 0.0f});
  object.AddComponent<engine::UiRect>().SetRectSize({w, h});
  return object;
}

// 500 widgets on one canvas: 10 windows of 5 panels, each panel a background and 4 buttons with a label
// (10 + 10 x 5 x (1 + 4 x 2) = 500 objects with a graphic, three to four levels deep). Presses and
// releases are routed in turn to the button drawn first, under every other widget.
void BM_RoutePointerEventThrough500Widgets(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Scene::Reset();
  engine::PointerRouter::Reset();
  engine::SceneObject& canvas = engine::SceneObject::Create("canvas");
  canvas.AddComponent<engine::Canvas>();
  for (int w = 0; w < 10; ++w) {
    engine::SceneObject& window = Widget("Win_" + std::to_string(w), canvas, 540.0f, 960.0f, 1080.0f, 1920.0f);
    window.AddComponent<engine::Image>();
    for (int p = 0; p < 5; ++p) {
      engine::SceneObject& panel = Widget("panel" + std::to_string(p), window, 0.0f, -800.0f + 400.0f * p, 1000.0f, 300.0f);
      panel.AddComponent<engine::Image>().SetPointerTarget(w == 0 && p == 0);
      for (int b = 0; b < 4; ++b) {
        engine::SceneObject& button = Widget("btn" + std::to_string(b), panel, -375.0f + 250.0f * b, 0.0f, 200.0f, 100.0f);
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>();
        engine::SceneObject& label = Widget("label", button, 0.0f, 0.0f, 180.0f, 80.0f);
        label.AddComponent<engine::Text>().SetPointerTarget(false);
      }
    }
    // Windows above the first let the pointer through, as closed windows would.
    if (w > 0) window.SetLocalPosition({540.0f + 2000.0f, 960.0f, 0.0f});
  }
  const engine::Vec2 point{540.0f - 375.0f, 960.0f - 800.0f};
  const engine::SceneObject* target = canvas.Find("Win_0/panel0/btn0");
  if (engine::PointerRouter::CastRay(point) != target) state.SkipWithError("the point is not on the first button");
  // One event per iteration: presses and releases in turn.
  bool press = true;
  for (auto _ : state) {
    engine::PointerRouter::Process({point, press, press, !press});
    press = !press;
  }
  engine::Scene::Reset();
  engine::PointerRouter::Reset();
}
BENCHMARK(BM_RoutePointerEventThrough500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
