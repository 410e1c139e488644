#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/CfgPublicData.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "framework/singleton/SingletonRegistry.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryDataMgr.h"
#include "park/model/RefFactory.h"
#include "park/model/RefProducer.h"
#include "shell/DataMgr.h"
#include "shell/StartupScene.h"

namespace fs = std::filesystem;

using Tidewell::CoinMgr;
using Tidewell::FactoryDataMgr;
using Tidewell::FactoryInfo;
using Tidewell::ProducerType;

namespace {

// The shipped parks with every park entered and every block unlocked and levelled to the park's maximum
// (so every block has both seats), over the given store.
FactoryDataMgr& FullGame(std::unique_ptr<engine::PrefStore> store) {
  engine::Log::SetEnabled(false);
  SingletonRegistry::ResetAll();
  Pebblekit::CfgPublicData::Reset();
  engine::PrefStore::SetCurrent(std::move(store));
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  const std::string folder = std::string(Tidewell::kProjectShortName) + "/";
  BaseRefDataMgr::LoadTableNow(Tidewell::RefFactory::cacheMap, folder + std::string(Tidewell::RefFactory::kTablePath));
  BaseRefDataMgr::LoadTableNow(Tidewell::RefProducer::cacheMap,
                               folder + std::string(Tidewell::RefProducer::kTablePath));
  engine::Scene::Reset();
  engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>().Init("Tidewell");
  CoinMgr::Create();
  FactoryDataMgr& parks = FactoryDataMgr::Create();
  CoinMgr::Instance()->EnableFacCoin(parks);
  for (const auto& [id, park] : parks.mFactoryDic()) {
    if (!park->mIsUnlock()) park->Init();
    for (const auto& [type, block] : park->mProducerBlocks()) {
      block->OnUnlock();
      while (block->mLevel() < park->mMaxBlockLV()) block->OnUpMainLV();
    }
  }
  return parks;
}

// Park 5 at its maximum: one block's level changes, then the park's income is read again (the changed
// block's price is recomputed, the other nine seats come from their caches).
void BM_FullPark5IncomeAfterOneLevelUp(benchmark::State& state) {
  FactoryDataMgr& parks = FullGame(engine::PrefStore::InMemory());
  FactoryInfo& park = *parks.FactoryOfID(5);
  Tidewell::ProducerBlockInfo& block = *park.BlockOfType(ProducerType::C);
  if (park.mProducers().size() != 10) state.SkipWithError("park 5 is not full");
  const int top = park.mMaxBlockLV();
  int level = top;
  const std::size_t before = HeapAllocationCount();
  for (auto _ : state) {
    level = level == top ? top - 1 : top;
    block.SetLevel(level);
    benchmark::DoNotOptimize(park.IncomeBasePerSec());
  }
  state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before) /
                                                     static_cast<double>(state.iterations()));
  state.counters["seats"] = static_cast<double>(park.mProducers().size());
}
BENCHMARK(BM_FullPark5IncomeAfterOneLevelUp);

// The model's frame tick in the steady state: the wallet's throttle and the park manager.
void BM_ParkModelTick(benchmark::State& state) {
  FactoryDataMgr& parks = FullGame(engine::PrefStore::InMemory());
  CoinMgr& coins = *CoinMgr::Instance();
  engine::Time::Advance(1.0f / 60.0f);
  coins.LogicUpdate();
  const std::size_t before = HeapAllocationCount();
  for (auto _ : state) {
    coins.LogicUpdate();
    parks.LogicUpdate();
  }
  state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before) /
                                                     static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ParkModelTick);

// The save of the whole five-park game to its file: every stored key is written again, then the store is
// flushed in one transaction.
void BM_SaveFullFiveParkGame(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("tidewell-park-bench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  FullGame(engine::PrefStore::OpenFile(dir / "prefs.db"));
  engine::PrefStore& store = engine::PrefStore::Current();
  store.Save();
  std::size_t keys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    keys = 0;
    for (const std::string& key : Pebblekit::CfgPublicData::mCfgKeys) {
      const auto kind = store.KindOf(key);
      if (!kind) continue;
      ++keys;
      if (*kind == engine::PrefKind::Int) store.SetInt(key, store.GetInt(key));
      if (*kind == engine::PrefKind::Float) store.SetFloat(key, store.GetFloat(key));
      if (*kind == engine::PrefKind::Text) store.SetString(key, store.GetString(key));
    }
    state.ResumeTiming();
    if (!store.Save()) state.SkipWithError("Save failed");
  }
  state.counters["keys"] = static_cast<double>(keys);
  SingletonRegistry::ResetAll();
  engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveFullFiveParkGame)->Unit(benchmark::kMillisecond);

}  // namespace
