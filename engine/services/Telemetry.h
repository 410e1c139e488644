#pragma once
// Where the outside-service stand-ins put what they receive: every event, in order, goes to the
// JSON-lines file opened at start-up ("telemetry.jsonl" in the data folder) and to every live recorder.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

struct TelemetryEvent {
  std::string service;
  std::string kind;
  std::string id;
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  std::int64_t frame = 0;
  double time = 0.0;  // scaled game seconds
};

class Telemetry {
 public:
  // Stamps the event with the frame and the game time and hands it on to the file and the recorders;
  // with neither there is nothing to do. Fields that are not an object are stored as an empty one.
  static void Record(std::string_view service, std::string_view kind, std::string_view id,
                     nlohmann::ordered_json fields = {});

  // Appends to the file from now on; returns false (and logs) when it cannot be opened. The cap is
  // the "maxBytes" of the "telemetry" simulator section.
  static bool OpenFile(const std::filesystem::path& file);
  static void CloseFile();

  static void Reset();
};

}  // namespace engine
