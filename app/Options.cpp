/*
 * Turns the command line into an Options value and builds the help text that describes it.
 * ParseOptions fills in the default folders first, then walks the arguments once from left to
 * right, so a repeated option keeps its last value. The first bad argument ends the parse with a
 * message in error and no result. Nothing is printed or created here; that is left to the caller.
 */
#include "app/Options.h"

#include <cstdlib>

#include "engine/core/Culture.h"

namespace {

// Shorter frames make a run of a few seconds take millions of frames; a denormal one never ends it.
constexpr float kMinFrameTime = 0.001f;
constexpr float kMaxFrameTime = 1.0f;

}  // namespace

std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as unset. Joined to the folder name, an empty path
  // would give one relative to the working folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "tidewell";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "tidewell";
  }
  return "tidewell-data";
}

std::string UsageText() {
  return "Usage: tidewell [options]\n"
         "  --help             show this text\n"
         "  --version          show the game's version\n"
         "  --data-dir DIR     where the save (prefs.db) and the log go (default: " +
         DefaultDataDir().string() +
         ")\n"
         "  --assets DIR       the resource root (default: the shipped assets/)\n"
         "  --headless         run without a window, with a fixed frame time, as fast as possible\n"
         "  --seconds N        run N seconds of game time, then quit as the game quits\n"
         "  --frame-time S     the fixed frame time in seconds for headless runs, 0.001 to 1 (default 0.0166667)\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  options.dataDir = DefaultDataDir();
  options.assetsDir = TIDEWELL_ASSETS_DIR;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Returns the argument after the current one and moves i onto it, so the loop does not read it
    // again as an option. For "--seconds 5" at i = 0 it returns "5" and leaves i at 1. The next
    // word is taken whatever it looks like, even if it starts with dashes.
    const auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--data-dir") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      options.dataDir = *v;
    } else if (arg == "--assets") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      options.assetsDir = *v;
    } else if (arg == "--seconds") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      const auto seconds = engine::Culture::ParseDouble(*v);
      // Written as a negated >= so that NaN, which fails every comparison, is refused too. Zero is
      // accepted.
      if (!seconds || !(*seconds >= 0)) {
        error = "--seconds needs a number of seconds, not " + *v;
        return std::nullopt;
      }
      options.seconds = *seconds;
    } else if (arg == "--frame-time") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      const auto frame = engine::Culture::ParseFloat(*v);
      // The negated range test refuses NaN as well; both limits are allowed.
      if (!frame || !(*frame >= kMinFrameTime && *frame <= kMaxFrameTime)) {
        error = "--frame-time needs seconds from 0.001 to 1, not " + *v;
        return std::nullopt;
      }
      options.frameTime = *frame;
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  return options;
}
