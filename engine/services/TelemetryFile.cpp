/*
 * Serialises each telemetry event to one JSON line and hands it to the capped file, first refusing
 * a line too long to fit even in an empty file.
 */
#include "engine/services/TelemetryFile.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

TelemetryFile::TelemetryFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file), maxBytes, "Telemetry") {}

std::string TelemetryFile::ToLine(const TelemetryEvent& event) {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["service"] = event.service;
  line["kind"] = event.kind;
  line["id"] = event.id;
  line["fields"] = event.fields;
  line["frame"] = event.frame;
  line["time"] = event.time;
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool TelemetryFile::Append(const TelemetryEvent& event) {
  const std::string line = ToLine(event) + "\n";
  // The size includes the line feed, so a line of exactly maxBytes() passes. A file that is not
  // open skips this warning.
  if (file_.IsOpen() && line.size() > file_.maxBytes()) {
    Log::Warning("Telemetry event longer than the file cap dropped: " + event.service + " " + event.id);
    return false;
  }
  return file_.Append(line);
}

}  // namespace engine
