/*
 * Filters the bundle's lines by its own level, adds the prefix and hands them to the engine's
 * logger. A line must pass both the level and the engine's switch, which are set independently.
 */
#include "sdk/log/ZKLog.h"

#include "engine/core/Log.h"

namespace Kestrel::Bundles::Internal {
namespace {

// The line in a buffer kept from line to line, so that logging allocates nothing once it has grown.
std::string_view Line(std::string_view tag, std::string_view message) {
  // Each call overwrites the buffer, so a returned view lasts only until the next call; Format
  // copies it for that reason.
  static std::string line;
  line.assign(" ").append(ZKLog::TAG).append("/").append(tag).append(": ").append(message);
  return line;
}

}  // namespace

void ZKLog::Initialize(ZKLogLevel level) {
  _logLevel = level;
  EnableLogs();
}

void ZKLog::EnableLogs() { engine::Log::SetEnabled(true); }

void ZKLog::DisableLogs() { engine::Log::SetEnabled(false); }

bool ZKLog::IsLogsEnabled() { return engine::Log::IsEnabled(); }

std::string ZKLog::Format(std::string_view tag, std::string_view message) { return std::string(Line(tag, message)); }

void ZKLog::Log(std::string_view tag, std::string_view message) {
  // Levels rise from ERROR 0 to DEBUG 2, so a higher level lets more through and only DEBUG passes
  // here.
  if (_logLevel > ZKLogLevel::WARNING) engine::Log::Info(Line(tag, message));
}

void ZKLog::LogW(std::string_view tag, std::string_view message) {
  if (_logLevel > ZKLogLevel::ERROR) engine::Log::Warning(Line(tag, message));
}

void ZKLog::LogE(std::string_view tag, std::string_view message) {
  if (_logLevel >= ZKLogLevel::ERROR) engine::Log::Error(Line(tag, message));
}

}  // namespace Kestrel::Bundles::Internal
