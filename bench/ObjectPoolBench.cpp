#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/pool/DelayClearModel.h"
#include "framework/pool/ObjectPool.h"

namespace {

// Each iteration takes 100 pooled effects (with a component and a child) under a holder, resetting
// their placement, and gives them back under the pool root: 200 pool calls. After a warm-up round the
// loop must not allocate.
void BM_ObjectPoolTakeAndReturn(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Scene::Reset();
  ObjectPool& pool = ObjectPool::Instance();
  pool.Init();
  const auto effect = engine::Template::Parse(
      R"({"name": "Spark", "components": [{"type": "DelayClearModel"}], "children": [{"name": "Glow"}]})", "Spark");
  pool.RegPrefab(effect);
  engine::SceneObject& holder = engine::SceneObject::Create("Holder");
  std::vector<engine::SceneObject*> taken(100);
  const auto round = [&] {
    for (auto& object : taken) object = pool.Get("Particle/Spark", &holder, true);
    for (auto* object : taken) pool.Recycle(object, true);
  };
  for (int warm = 0; warm < 3; ++warm) round();

  const std::size_t before = HeapAllocationCount();
  for (auto _ : state) round();
  const std::size_t during = HeapAllocationCount() - before;
  state.counters["allocs_per_iteration"] =
      benchmark::Counter(static_cast<double>(during) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * 100);
  ObjectPool::DestroyInstance();
  engine::Scene::Reset();
}
BENCHMARK(BM_ObjectPoolTakeAndReturn);

}  // namespace
