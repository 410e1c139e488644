/*
 * Times PrefStore::Save on a file in a temporary folder. Each iteration writes values to 2,000
 * keys with the timer paused, then times the save alone.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace {

// Save of 2,000 changed entries (ints, floats and text) into a file that already holds them.
void BM_PrefStoreSave2000Changes(benchmark::State& state) {
  // The process id keeps runs at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tidewell-prefs-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::vector<std::string> keys;
  // The running number makes each key unique: i = 21 gives Fac_1_Key_21.
  for (int i = 0; i < 2000; ++i) keys.push_back("Fac_" + std::to_string(i % 20) + "_Key_" + std::to_string(i));
  {
    // The inner block destroys the store before the folder holding its file is removed.
    auto store = engine::PrefStore::OpenFile(dir / "prefs.db");
    int round = 0;
    for (auto _ : state) {
      state.PauseTiming();
      // Goes into the values below, so they differ from those of the previous save.
      ++round;
      for (int i = 0; i < 2000; ++i) {
        switch (i % 3) {
          case 0:
            store->SetInt(keys[i], i * round);
            break;
          case 1:
            store->SetFloat(keys[i], static_cast<float>(i) * 0.1f + static_cast<float>(round));
            break;
          default:
            store->SetString(keys[i], "1," + std::to_string(i) + "," + std::to_string(round));
            break;
        }
      }
      state.ResumeTiming();
      if (!store->Save()) state.SkipWithError("Save failed");
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefStoreSave2000Changes)->Unit(benchmark::kMillisecond);

}  // namespace
