/*
 * Times the scheduled-call queue and the countdowns with 10,000 entries each, on a clock moved by
 * hand. The benchmarks fill their entries first and read the heap allocation count just before the
 * loop, so set-up is left out of the reported figure. Each iteration advances the clock and then
 * ticks. Clock and queue are shared by the process, hence the resets around the runs.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Time.h"
#include "framework/routine/CountDown.h"
#include "framework/simulation/Simulation.h"

namespace {

using Pebblekit::Simulation;

constexpr int kCalls = 10000;

// Runs every `period` seconds for ever.
class Periodic : public Simulation::Event<Periodic> {
 public:
  // Puts this same object back in the queue instead of scheduling a new one, so the number of
  // pending calls stays constant.
  void Execute() override {
    ++runs;
    Simulation::Reschedule(*this, period);
  }
  float period = 1.0f;
  long runs = 0;
};

// Call it after the loop, when the iteration count is final: 2,000 allocations since `before` over
// 1,000 iterations give 2.
void ReportAllocations(benchmark::State& state, std::size_t before) {
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(HeapAllocationCount() - before) / static_cast<double>(state.iterations()));
}

// 10,000 scheduled calls come due in one tick, run and reschedule themselves.
void BM_SimulationRunAndReschedule10000(benchmark::State& state) {
  engine::Time::Reset();
  Simulation::Reset();
  std::vector<std::shared_ptr<Periodic>> events;
  for (int i = 0; i < kCalls; ++i) {
    // Delays spread over 0 to 0.06 s, so the calls start with seven different due times.
    events.push_back(Simulation::Schedule<Periodic>(static_cast<float>(i % 7) * 0.01f));
  }
  // One untimed round makes all calls due and lets them reschedule once, which keeps first-round
  // work out of the count.
  engine::Time::Advance(1.0f);
  Simulation::Tick();
  const std::size_t before = HeapAllocationCount();
  for (auto _ : state) {
    engine::Time::Advance(1.0f);
    benchmark::DoNotOptimize(Simulation::Tick());
  }
  ReportAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * kCalls);
  Simulation::Reset();
  engine::Time::Reset();
}
BENCHMARK(BM_SimulationRunAndReschedule10000)->Unit(benchmark::kMillisecond);

// A frame tick with 10,000 calls pending and none due.
void BM_SimulationTickWith10000Pending(benchmark::State& state) {
  engine::Time::Reset();
  Simulation::Reset();
  for (int i = 0; i < kCalls; ++i) Simulation::ScheduleCall(1000.0f + static_cast<float>(i))->Action = [] {};
  const std::size_t before = HeapAllocationCount();
  for (auto _ : state) {
    engine::Time::Advance(1.0f / 60.0f);
    benchmark::DoNotOptimize(Simulation::Tick());
  }
  ReportAllocations(state, before);
  Simulation::Reset();
  engine::Time::Reset();
}
BENCHMARK(BM_SimulationTickWith10000Pending);

// 10,000 countdowns ticked once per frame, some of them firing.
void BM_CountDownTick10000(benchmark::State& state) {
  engine::Time::Reset();
  long fired = 0;
  std::vector<Pebblekit::CountDown> countDowns;
  countDowns.reserve(kCalls);
  for (int i = 0; i < kCalls; ++i) {
    // Delays run from 0.2 to 1.18 s, with 200 countdowns on each of the 50 values, so firings are
    // spread over many frames.
    countDowns.emplace_back(0.2f + static_cast<float>(i % 50) * 0.02f, [&fired] { ++fired; }, "bench");
  }
  const std::size_t before = HeapAllocationCount();
  for (auto _ : state) {
    engine::Time::Advance(1.0f / 60.0f);
    for (auto& countDown : countDowns) countDown.Tick();
  }
  benchmark::DoNotOptimize(fired);
  ReportAllocations(state, before);
  engine::Time::Reset();
}
BENCHMARK(BM_CountDownTick10000);

}  // namespace
