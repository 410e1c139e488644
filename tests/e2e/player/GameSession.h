#pragma once
// The shipped game run in this process over a save file, frame by frame with a fixed frame time and as
// fast as the machine goes. The wall clock follows game time, so a game hour takes an hour on every
// clock the game reads. A restart quits as the game quits, leaves time on the wall clock, and starts a
// fresh game over the same save file.

#include <filesystem>
#include <memory>

#include "engine/core/WallClock.h"
#include "engine/player/Player.h"

namespace playtest {

class GameSession {
 public:
  GameSession(std::filesystem::path dataDir, float frameTime);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Starts the game and steps it until start-up is done; false when it does not get there.
  bool Boot();
  void Step();
  // Quits, lets `awaySeconds` pass on the wall clock (counted as game time) and boots again.
  bool Restart(double awaySeconds);

  // Game seconds since the first boot, time away included.
  double elapsed() const { return elapsed_; }
  float frameTime() const { return frameTime_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  void ShutDown();

  std::filesystem::path dataDir_;
  float frameTime_;
  engine::FakeWallClock clock_;
  std::unique_ptr<engine::Player> player_;
  double elapsed_ = 0;
};

}  // namespace playtest
