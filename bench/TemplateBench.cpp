/*
 * Times making a copy of a 200-object template. The JSON is built and parsed once before the loop,
 * and each copy is destroyed with the timer paused, so only Instantiate is measured. The widget's
 * registered name and its bound field names must match the strings in the JSON.
 */
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateFields.h"

namespace {

class BenchWidget : public engine::Component {
 public:
  int index = 0;
  float speed = 1.0f;
  std::string label;
  engine::Vec3 offset;
  engine::Ref<engine::SceneObject> anchor;
  void BindFields(engine::TemplateFields& fields) {
    fields("index", index);
    fields("speed", speed);
    fields("label", label);
    fields("offset", offset);
    fields("anchor", anchor);
  }
};

const engine::ComponentRegistrar<BenchWidget> registerBenchWidget("Bench.Widget");

// A root with 18 groups of 10 leaves and one more leaf: 200 objects, each with a widget whose anchor
// refers to another object of the template.
std::string TwoHundredObjects() {
  nlohmann::json root = {{"name", "Big"}, {"children", nlohmann::json::array()}};
  // Returns an array with one component entry. The JSON library turns brace lists of string-led
  // pairs into objects, while {0, 1, 0} stays an array.
  const auto widget = [](int index, const std::string& anchor) {
    return nlohmann::json::array({{{"type", "Bench.Widget"},
                                   {"fields",
                                    {{"index", index},
                                     {"speed", 1.5},
                                     {"label", "widget"},
                                     {"offset", {0, 1, 0}},
                                     {"anchor", {{"ref", anchor}}}}}}});
  };
  root["components"] = widget(0, ".");
  // Indexes follow creation order: the root has 0, each group and its leaves take 11, and the last
  // leaf gets 199. Leaf 2 of G3 gets 1 + 3 x 11 + 1 + 2 = 37.
  int index = 1;
  for (int g = 0; g < 18; ++g) {
    nlohmann::json group = {{"name", "G" + std::to_string(g)}, {"position", {g, 0, 0}}, {"components", widget(index++, ".")}};
    for (int leaf = 0; leaf < 10; ++leaf) {
      // The group has no "children" yet at the first leaf; indexing creates a null value, which
      // push_back turns into an array.
      group["children"].push_back({{"name", "L" + std::to_string(leaf)},
                                   {"components", widget(index++, "G" + std::to_string(g))}});
    }
    // Stores a copy of the group, so its leaves have to be added before this.
    root["children"].push_back(group);
  }
  root["children"].push_back({{"name", "Last"}, {"components", widget(index++, "G0/L0")}});
  return root.dump();
}

void BM_Instantiate200Objects(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Scene::Reset();
  const auto big = engine::Template::Parse(TwoHundredObjects(), "Big");
  // Guards the object count that the benchmark's name promises.
  if (!big || big->objectCount() != 200) {
    state.SkipWithError("template did not load");
    return;
  }
  for (auto _ : state) {
    engine::SceneObject& copy = engine::Instantiate(*big);
    benchmark::DoNotOptimize(&copy);
    state.PauseTiming();
    // Without these two calls the copies would pile up in the scene from one iteration to the
    // next.
    copy.Destroy();
    engine::Scene::FreeDestroyed();
    state.ResumeTiming();
  }
  engine::Scene::Reset();
}
BENCHMARK(BM_Instantiate200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
