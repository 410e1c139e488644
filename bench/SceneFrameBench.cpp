#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

// A component that sits there, as most of the park's do.
class Quiet : public engine::Component {};

class Ticker : public engine::Component {
 public:
  std::size_t ticks = 0;

 protected:
  void Tick() override { ++ticks; }
};

// 10,000 enabled components on 10,000 objects (10 roots of 10 groups of 100); every hundredth ticks.
std::vector<Ticker*> BuildPark() {
  engine::Log::SetStderrEnabled(false);
  engine::Scene::Reset();
  engine::Time::Reset();
  std::vector<Ticker*> tickers;
  int made = 0;
  for (int r = 0; r < 10; ++r) {
    engine::SceneObject& root = engine::SceneObject::Create("Area");
    for (int g = 0; g < 10; ++g) {
      engine::SceneObject& group = engine::SceneObject::Create("Group", &root);
      for (int i = 0; i < 100; ++i, ++made) {
        engine::SceneObject& object = engine::SceneObject::Create("Thing", &group);
        if (made % 100 == 0) {
          tickers.push_back(&object.AddComponent<Ticker>());
        } else {
          object.AddComponent<Quiet>();
        }
      }
    }
  }
  return tickers;
}

void BM_Frame10000ComponentsOf100Tick(benchmark::State& state) {
  const std::vector<Ticker*> tickers = BuildPark();
  engine::Player player;
  player.Step(1.0f / 60.0f);
  for (auto _ : state) player.Step(1.0f / 60.0f);
  if (tickers.front()->ticks != static_cast<std::size_t>(state.iterations()) + 1) state.SkipWithError("the tickers did not tick every frame");
  engine::Scene::Reset();
}
BENCHMARK(BM_Frame10000ComponentsOf100Tick)->Unit(benchmark::kMicrosecond);

// The same park with one ticking object switched off or on again every frame, so the scene order of
// the hooks is never the same two frames running.
void BM_Frame10000ComponentsOneActivationPerFrame(benchmark::State& state) {
  const std::vector<Ticker*> tickers = BuildPark();
  engine::Player player;
  player.Step(1.0f / 60.0f);
  std::size_t frame = 0;
  for (auto _ : state) {
    engine::SceneObject& object = tickers[(frame / 2) % tickers.size()]->sceneObject();
    object.SetActive(frame % 2 == 1);
    ++frame;
    player.Step(1.0f / 60.0f);
  }
  engine::Scene::Reset();
}
BENCHMARK(BM_Frame10000ComponentsOneActivationPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
