#include <benchmark/benchmark.h>

#include <cstdlib>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "engine/core/StaticResets.h"
#include "engine/player/Player.h"
#include "engine/prefs/PrefStore.h"
#include "park/model/FactoryDataMgr.h"
#include "park/model/FactoryInfo.h"
#include "park/scene/Factory.h"
#include "park/scene/GameViewMgr.h"

namespace {

// The visitors and attendants the upgrade tasks of a park add.
constexpr int kTaskVisitors = 6;
constexpr int kTaskAttendants = 2;

// Park 5 with every block at the maximum (both seats), every visitor and attendant record, booted once
// for the process and run until every visitor is out and the attendants work.
engine::Player& FullPark5() {
  static engine::Player player;
  static const bool booted = [] {
    BootHeadlessGame(player, "tidewell-bench-agents",
                     [] { engine::PrefStore::Current().SetInt("Fac_CurFacID", 5); });
    Tidewell::FactoryInfo& park = *Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo();
    for (const auto& [type, block] : park.mProducerBlocks()) {
      if (!block->mIsUnlocked()) block->OnUnlock();
      while (block->mLevel() < park.mMaxBlockLV()) block->OnUpMainLV();
    }
    for (int i = 0; i < kTaskVisitors; ++i) park.OnSuccessGenRobot(Tidewell::RobotType::Customer, true);
    for (int i = 0; i < kTaskAttendants; ++i) park.OnSuccessGenRobot(Tidewell::RobotType::Cashier, true);
    for (int frame = 0; frame < 120 * 60; ++frame) player.Step(kBenchFrame);
    // The park's objects go while the registries they reach still stand, before the statics of exit.
    std::atexit([] { engine::StaticResets::ResetAll(); });
    return true;
  }();
  static_cast<void>(booted);
  return player;
}

bool ParkIsFull() {
  const Tidewell::Factory* view = Tidewell::GameViewMgr::Instance()->mCurFacView();
  return view && view->mFacInfo()->mRefFactoryID() == 5 && view->mProducers().Size() == 10 &&
         view->mCustomers().Size() + view->mOtherCustomers().size() >= 8 && view->mCashiers().size() == 3;
}

// One whole game frame of the full park: every manager, the windows and the park with all its agents.
void BM_FullPark5Frame(benchmark::State& state) {
  engine::Player& player = FullPark5();
  if (!ParkIsFull()) state.SkipWithError("park 5 is not full");
  const std::size_t before = HeapAllocationCount();
  for (auto _ : state) player.Step(kBenchFrame);
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before) /
                                                      static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FullPark5Frame)->Unit(benchmark::kMicrosecond);

// An hour of game time of the full park at the headless frame time.
void BM_FullPark5HeadlessHour(benchmark::State& state) {
  engine::Player& player = FullPark5();
  if (!ParkIsFull()) state.SkipWithError("park 5 is not full");
  for (auto _ : state) {
    for (int frame = 0; frame < 3600 * 60; ++frame) player.Step(kBenchFrame);
  }
}
BENCHMARK(BM_FullPark5HeadlessHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
