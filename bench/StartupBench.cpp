#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "engine/player/Player.h"
#include "shell/GameLaunch.h"

namespace fs = std::filesystem;

namespace {

// The whole process on a fresh data folder: exec, start-up to Ready, 0.2 s of game time, quit and save.
// An upper bound of process start to Ready.
void BM_ProcessStartToReadyHeadless(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("tidewell-bench-startup-" + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    state.ResumeTiming();
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::vector<std::string> args = {TIDEWELL_BINARY, "--headless", "--seconds", "0.2", "--data-dir", dir.string()};
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      if (!std::freopen("/dev/null", "w", stderr) || !std::freopen("/dev/null", "w", stdout)) ::_exit(126);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("tidewell failed");
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_ProcessStartToReadyHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// The start-up scene, booted once for the process and kept for every run of the benchmark.
engine::Player& BootedGame() {
  static engine::Player player;
  static const bool booted = [] {
    BootHeadlessGame(player, "tidewell-bench-idle");
    for (int frame = 0; frame < 60; ++frame) player.Step(kBenchFrame);
    return true;
  }();
  static_cast<void>(booted);
  return player;
}

// One frame of the whole start-up scene once start-up has finished.
void BM_IdleFrameAfterReady(benchmark::State& state) {
  engine::Player& player = BootedGame();
  if (!Tidewell::GameLaunch::Instance()->inited) state.SkipWithError("start-up did not finish");
  const std::size_t before = HeapAllocationCount();
  for (auto _ : state) player.Step(kBenchFrame);
  state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before) /
                                                     static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleFrameAfterReady)->Unit(benchmark::kMicrosecond);

}  // namespace
