#pragma once
// The folder that holds the save, the log, telemetry and the simulator settings.

#include <filesystem>

namespace engine {

class DataFolder {
 public:
  static void Set(const std::filesystem::path& folder);
  // The folder set at start-up; the current directory until then.
  static const std::filesystem::path& Get();
};

}  // namespace engine
