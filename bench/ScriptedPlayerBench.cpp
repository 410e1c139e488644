#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "e2e/player/ScriptedPlayer.h"

namespace {

constexpr std::size_t kShownFaults = 20;

// The scripted player through 48 game hours of the shipped game from a fresh save, restarting every six
// game hours. Wall time per run; the counters are the game hours at which parks 2 to 5 were entered
// (-1: not entered), what got stuck and what a restart lost. The history goes to `name`.csv (and
// `name`.png where gnuplot is installed) in the build folder.
void PlayFortyEightHours(benchmark::State& state, bool watchAds, const std::string& name) {
  playtest::PlayOptions options;
  options.watchAds = watchAds;
  options.dataDir = std::filesystem::temp_directory_path() / ("tidewell-bench-scripted-" + std::to_string(::getpid()));
  playtest::PlayResult result;
  for (auto _ : state) result = playtest::PlayThrough(options);
  std::filesystem::remove_all(options.dataDir);
  if (!result.booted) {
    state.SkipWithError("the game did not start");
    return;
  }
  const std::filesystem::path csv = std::filesystem::path(TIDEWELL_BUILD_DIR) / (name + ".csv");
  result.history.WriteCsv(csv);
  result.history.Plot(csv, csv.parent_path() / (name + ".png"));
  std::fprintf(stderr, "%s", result.history.Report().c_str());
  std::fprintf(stderr, "%lld taps, %lld purchases, %d restarts, %lld misses%s%s\n", result.taps, result.purchases,
               result.restarts, result.misses, result.misses ? ", the last: " : "", result.lastMiss.c_str());
  for (int park = 2; park <= 5; ++park) {
    const double at = result.history.EnteredAt(park);
    state.counters["park" + std::to_string(park) + "_h"] = at < 0 ? -1 : at / 3600;
  }
  state.counters["game_h"] = result.gameSeconds / 3600;
  state.counters["stuck"] = static_cast<double>(result.stuck.size());
  state.counters["lost"] = static_cast<double>(result.lostBalances.size());
  state.counters["restarts"] = result.restarts;
  state.counters["still_max_s"] = result.longestStill;
  state.counters["misses"] = static_cast<double>(result.misses);
  for (const auto& [kind, count] : result.stuckByKind) std::fprintf(stderr, "stuck %d times: %s\n", count, kind.c_str());
  for (std::size_t i = 0; i < result.stuck.size() && i < kShownFaults; ++i) {
    std::fprintf(stderr, "stuck %s\n", result.stuck[i].c_str());
  }
  for (const std::string& line : result.lostBalances) std::fprintf(stderr, "lost %s\n", line.c_str());
  if (!result.stuck.empty() || !result.lostBalances.empty() || result.history.EnteredAt(5) < 0) {
    state.SkipWithError("the 48-hour play-through did not pass: see the lines above");
  }
}

void BM_ScriptedPlayerFortyEightHours(benchmark::State& state) { PlayFortyEightHours(state, true, "scripted-player"); }
BENCHMARK(BM_ScriptedPlayerFortyEightHours)->Iterations(1)->Unit(benchmark::kSecond);

// The same player without a single ad: no boosts, and the offline earnings as they come.
void BM_ScriptedPlayerFortyEightHoursWithoutAds(benchmark::State& state) {
  PlayFortyEightHours(state, false, "scripted-player-no-ads");
}
BENCHMARK(BM_ScriptedPlayerFortyEightHoursWithoutAds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
