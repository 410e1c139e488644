#include "BenchGame.h"

#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Resources.h"
#include "shell/GameLaunch.h"
#include "shell/StartupScene.h"

namespace fs = std::filesystem;

void BootHeadlessGame(engine::Player& player, std::string_view dataFolderName,
                      const std::function<void()>& beforeLoad) {
  engine::Log::SetEnabled(false);
  // A fresh data folder, so the consent state the SDK bundle keeps there never lands in the working folder.
  const fs::path data = fs::temp_directory_path() / fs::path(dataFolderName);
  fs::remove_all(data);
  fs::create_directories(data);
  engine::DataFolder::Set(data);
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
  if (beforeLoad) beforeLoad();
  Tidewell::LoadStartupScene();
  for (int frame = 0; frame < 600 && !Tidewell::GameLaunch::Instance()->inited; ++frame) player.Step(kBenchFrame);
  // The SDK bundle switches the log on as it starts; a benchmark times the game, not its log lines.
  engine::Log::SetEnabled(false);
}
