#pragma once
// The command line of the tidewell executable.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<double> seconds;
  float frameTime = 1.0f / 60.0f;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
};

// Parses the arguments; on a bad argument returns none and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();
// $XDG_DATA_HOME/tidewell, else ~/.local/share/tidewell, else ./tidewell-data.
std::filesystem::path DefaultDataDir();
