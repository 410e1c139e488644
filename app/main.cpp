// tidewell: starts the game, windowed or headless.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "app/Windowed.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/player/Player.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/services/SimulatorSettings.h"
#include "engine/services/Telemetry.h"
#include "shell/StartupScene.h"

namespace {

// A stop signal may come before the player exists: it is kept and asked of the player once there is one.
std::atomic<bool> gStopAsked{false};
// Null until the player is built and again once its run is over, so a late signal does not reach a
// player that is being torn down.
std::atomic<engine::Player*> gPlayer{nullptr};
// A signal handler may only touch atomics that are lock-free; a lock could be held by the very
// code it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<engine::Player*>::is_always_lock_free);

// Sets the flag before reading the pointer, while main sets the pointer before reading the flag.
// Wherever a signal falls between those steps, at least one side calls RequestQuit.
void OnSignal(int) {
  gStopAsked.store(true);
  if (engine::Player* player = gPlayer.load()) player->RequestQuit();
}

}  // namespace

int main(int argc, char** argv) {
  // Installed before any set-up, so an early signal is remembered instead of ending the process
  // halfway through.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::string error;
  const auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "tidewell: %s\n%s", error.c_str(), UsageText().c_str());
    // Exit code 2 means a bad command line; failures during set-up give 1.
    return 2;
  }
  if (options->help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("tidewell %s\n", TIDEWELL_VERSION);
    return 0;
  }

  // With an error_code the call reports failure instead of throwing. A folder that already exists
  // is no error.
  std::error_code ec;
  std::filesystem::create_directories(options->dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "tidewell: cannot create data folder %s: %s\n", options->dataDir.c_str(),
                 ec.message().c_str());
    return 1;
  }
  // The folder has to exist by now, as the log, preferences and telemetry files are all opened
  // inside it.
  engine::DataFolder::Set(options->dataDir);
  engine::Log::OpenFile((options->dataDir / "tidewell.log").string());
  std::string denied;
  auto prefs = engine::PrefStore::OpenFile(options->dataDir / "prefs.db", &denied);
  if (!prefs) {
    std::fprintf(stderr, "tidewell: %s\n", denied.c_str());
    engine::Log::CloseFile();
    return 1;
  }
  engine::PrefStore::SetCurrent(std::move(prefs));
  engine::SimulatorSettings::Load();
  engine::Telemetry::OpenFile(options->dataDir / "telemetry.jsonl");
  engine::Resources::SetRoot(options->assetsDir);

  engine::Player player;
  gPlayer.store(&player);
  if (gStopAsked.load()) player.RequestQuit();
  if (!Tidewell::LoadStartupScene()) {
    std::fprintf(stderr, "tidewell: the start-up scene is missing from the assets (%s)\n",
                 options->assetsDir.c_str());
    gPlayer.store(nullptr);
    engine::Scene::Reset();
    return 1;
  }

  // Giving --seconds selects a headless run even without --headless. With no length given, 1e300
  // seconds stands in for no limit, and the run lasts until the player is asked to quit.
  if (options->headless || options->seconds) {
    player.RunHeadless(options->seconds.value_or(1e300), options->frameTime);
  } else if (!RunWindowed(player)) {
    player.RunRealtime(kDefaultFrameRate);
  }
  gPlayer.store(nullptr);
  engine::PrefStore::Current().Save();
  // The scene goes before the statics it refers to (routines, registries) are torn down at exit.
  engine::Scene::Reset();
  engine::Telemetry::CloseFile();
  engine::Log::CloseFile();
  return 0;
}
