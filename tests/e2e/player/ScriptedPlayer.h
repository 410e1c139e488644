#pragma once
// A scripted player that plays the shipped game from a fresh save: it looks at the screen once per game
// second and acts, a watchdog samples the park, the history takes a sample every game minute, and every
// few game hours the game is restarted over its save with a short time away, after which every balance
// must read as before.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e/player/PlayHistory.h"

namespace playtest {

struct PlayOptions {
  std::filesystem::path dataDir;
  // Stops once this park is entered (0: never), or after this much game time.
  int untilPark = 0;
  double maxSeconds = 48 * 3600.0;
  double restartEverySecs = 6 * 3600.0;
  double awaySecs = 300;
  float frameTime = 0.1f;
  // Ads for the boosts (flying reward, main screen) and for the offline window's double earnings.
  bool watchAds = true;
};

struct PlayResult {
  bool booted = false;
  PlayHistory history;
  std::vector<std::string> stuck;
  std::map<std::string, int> stuckByKind;
  // Balances that read differently after a restart.
  std::vector<std::string> lostBalances;
  int restarts = 0;
  double gameSeconds = 0;
  double longestStill = 0;
  long long taps = 0;
  long long misses = 0;
  std::string lastMiss;
  long long purchases = 0;
};

PlayResult PlayThrough(const PlayOptions& options);

}  // namespace playtest
