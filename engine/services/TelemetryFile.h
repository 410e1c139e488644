#pragma once
// A JSON-lines file of telemetry events: one escaped line per event, so no value can break a line. The
// file never grows past its cap: a line that would pass it moves the file to "<stem>.1<ext>" (replacing
// an older one) and starts a new file.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/CappedFile.h"
#include "engine/services/Telemetry.h"

namespace engine {

class TelemetryFile {
 public:
  // Appends to an existing file.
  TelemetryFile(std::filesystem::path file, std::uintmax_t maxBytes);

  bool IsOpen() const { return file_.IsOpen(); }
  // Returns false when the line was not written (too long for the cap, or a write error).
  bool Append(const TelemetryEvent& event);

  // The event as one line without its line feed; invalid UTF-8 is replaced, never thrown on.
  static std::string ToLine(const TelemetryEvent& event);
  static std::filesystem::path RotatedPath(const std::filesystem::path& file) { return CappedFile::RotatedPath(file); }

 private:
  CappedFile file_;
};

}  // namespace engine
