/*
 * Times engine::Culture turning doubles into text and text into doubles, one value per iteration.
 * Each benchmark cycles through a small fixed table, so no single input decides the result, and
 * DoNotOptimize keeps the unused results from being optimized away.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "engine/core/Culture.h"

namespace {

// Money-like values across the plain and the exponent forms.
constexpr std::array<double, 8> kValues = {0.1 + 0.2,         12.5,    1234567.891,     1e20, 5e-05,
                                           999999999999999.0, -42.125, 3.14159265358979};

void BM_FormatDouble(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Culture::FormatDouble(kValues[i]));
    i = (i + 1) % kValues.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatDouble);

void BM_ParseDouble(benchmark::State& state) {
  // Mixes plain, exponent and padded, signed text.
  constexpr std::array<const char*, 4> kTexts = {"0.3", "1E+20", "  +3.5  ", "1234567.891"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Culture::ParseDouble(kTexts[i]));
    i = (i + 1) % kTexts.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseDouble);

}  // namespace
