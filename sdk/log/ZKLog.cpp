#include "sdk/log/ZKLog.h"

#include "engine/core/Log.h"

namespace Kestrel::Bundles::Internal {

void ZKLog::Initialize(ZKLogLevel level) {
  _logLevel = level;
  EnableLogs();
}

void ZKLog::EnableLogs() { engine::Log::SetEnabled(true); }

void ZKLog::DisableLogs() { engine::Log::SetEnabled(false); }

bool ZKLog::IsLogsEnabled() { return engine::Log::IsEnabled(); }

std::string ZKLog::Format(std::string_view tag, std::string_view message) {
  std::string line = " ";
  line.append(TAG).append("/").append(tag).append(": ").append(message);
  return line;
}

void ZKLog::Log(std::string_view tag, std::string_view message) {
  if (_logLevel > ZKLogLevel::WARNING) engine::Log::Info(Format(tag, message));
}

void ZKLog::LogW(std::string_view tag, std::string_view message) {
  if (_logLevel > ZKLogLevel::ERROR) engine::Log::Warning(Format(tag, message));
}

void ZKLog::LogE(std::string_view tag, std::string_view message) {
  if (_logLevel >= ZKLogLevel::ERROR) engine::Log::Error(Format(tag, message));
}

}  // namespace Kestrel::Bundles::Internal
