/*
 * Runs the game in this process on a fake wall clock that moves only with the frames stepped and
 * the time away at a restart. Boot sets up the process-wide engine state before it loads the
 * start-up scene, and Step drives one frame. ShutDown saves and clears that state, so that the
 * next Boot begins from the same prefs.db.
 */
#include "e2e/player/GameSession.h"

#include <utility>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/services/SimulatorSettings.h"
#include "shell/GameLaunch.h"
#include "shell/StartupScene.h"

namespace playtest {

namespace {

// Start-up finishes within a few game seconds; ten game minutes is a start that hangs.
constexpr double kBootLimitSecs = 600;

}  // namespace

GameSession::GameSession(std::filesystem::path dataDir, float frameTime)
    : dataDir_(std::move(dataDir)), frameTime_(frameTime), clock_(engine::DateTime{2026, 6, 1, 9, 0, 0, 0}) {}

GameSession::~GameSession() {
  ShutDown();
}

bool GameSession::Boot() {
  engine::Log::SetStderrEnabled(false);
  engine::StaticResets::ResetAll();
  std::filesystem::create_directories(dataDir_);
  engine::DataFolder::Set(dataDir_);
  std::string denied;
  auto store = engine::PrefStore::OpenFile(dataDir_ / "prefs.db", &denied);
  if (!store) {
    engine::Log::Error("Scripted player: cannot open the save: " + denied);
    return false;
  }
  engine::PrefStore::SetCurrent(std::move(store));
  engine::SimulatorSettings::Load();
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  player_ = std::make_unique<engine::Player>();
  if (!Tidewell::LoadStartupScene()) return false;
  // The limit counts game time, not real time: at a frame time of 0.05 s it allows about 12,000
  // steps.
  for (double t = 0; t < kBootLimitSecs; t += frameTime_) {
    const Tidewell::GameLaunch* launch = Tidewell::GameLaunch::Instance();
    if (launch && launch->inited) return true;
    Step();
  }
  return false;
}

void GameSession::Step() {
  clock_.Advance(frameTime_);
  elapsed_ += frameTime_;
  player_->Step(frameTime_);
}

bool GameSession::Restart(double awaySeconds) {
  ShutDown();
  // Time passes between the save and the new boot, so the fresh game finds the gap on its clock.
  clock_.Advance(awaySeconds);
  elapsed_ += awaySeconds;
  return Boot();
}

// Does nothing without a player, so the destructor may follow an earlier shutdown. Quit comes
// before Save, so what the game stores on quitting reaches the file.
void GameSession::ShutDown() {
  if (!player_) return;
  player_->Quit();
  engine::PrefStore::Current().Save();
  // Whatever the scene teardown stores from here on stays in memory and leaves the file alone.
  engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
  engine::Scene::Reset();
  player_.reset();
  engine::StaticResets::ResetAll();
}

}  // namespace playtest
