#pragma once
// The bundle's log: lines " SDKBundle/<tag>: <message>" filtered by the bundle's own level.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/EnumTable.h"

namespace Kestrel::Bundles::Internal {

TIDEWELL_ENUM(ZKLogLevel, std::int32_t, ERROR = 0, WARNING = 1, DEBUG = 2)

class ZKLog {
 public:
  static constexpr std::string_view TAG = "SDKBundle";

  // Sets the level and switches the engine's logger on.
  static void Initialize(ZKLogLevel level);
  // The engine's global logger switch: it governs every line of the app, not only the bundle's.
  static void EnableLogs();
  static void DisableLogs();
  static bool IsLogsEnabled();
  static ZKLogLevel Level() { return _logLevel; }

  static std::string Format(std::string_view tag, std::string_view message);
  // Info line, only at DEBUG.
  static void Log(std::string_view tag, std::string_view message);
  // Warning line, at WARNING and DEBUG.
  static void LogW(std::string_view tag, std::string_view message);
  // Error line, at every level.
  static void LogE(std::string_view tag, std::string_view message);

  // Back to ERROR, as before Initialize; for tests.
  static void Reset() { _logLevel = ZKLogLevel::ERROR; }

 private:
  static inline ZKLogLevel _logLevel = ZKLogLevel::ERROR;
};

}  // namespace Kestrel::Bundles::Internal
