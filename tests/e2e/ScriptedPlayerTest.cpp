// The scripted player through the first park of the shipped game: it opens the second park within two
// game hours, nothing in the park stays stuck, and the save survives a restart with every balance.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "e2e/player/ScriptedPlayer.h"

namespace {

TEST(ScriptedPlayerTest, TheFirstParkIsPlayedThroughWithinTwoHoursAndNothingGetsStuck) {
  playtest::PlayOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / ("tidewell-scripted-" + std::to_string(::getpid()));
  options.untilPark = 2;
  options.maxSeconds = 2 * 3600.0;
  options.restartEverySecs = 1800.0;
  const playtest::PlayResult result = playtest::PlayThrough(options);
  std::filesystem::remove_all(options.dataDir);
  ASSERT_TRUE(result.booted);
  std::printf("%s", result.history.Report().c_str());
  // The history beside the test binary, to look at after a run.
  result.history.WriteCsv("scripted-player-first-park.csv");
  result.history.Plot("scripted-player-first-park.csv", "scripted-player-first-park.png");
  for (const std::string& line : result.stuck) std::printf("stuck %s\n", line.c_str());

  const double entered = result.history.EnteredAt(2);
  EXPECT_GT(entered, 0) << "park 2 not entered after " << result.gameSeconds / 3600 << " h";
  EXPECT_GE(result.restarts, 1);
  EXPECT_TRUE(result.lostBalances.empty()) << result.lostBalances.front();
  EXPECT_TRUE(result.stuck.empty()) << result.stuck.size() << " stuck, first: " << result.stuck.front();
  EXPECT_GT(result.purchases, 0);
  EXPECT_EQ(result.misses, 0) << result.lastMiss;
}

}  // namespace
