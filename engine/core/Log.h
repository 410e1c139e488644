#pragma once
// Plain text log lines at three levels, fanned out to any number of sinks. Control characters in a line
// are written out ("\n", "\x1b"), so no text that reaches the log can end its line early or forge another.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/HandlerList.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = Delegate<void(LogLevel, std::string_view)>;
  using SinkId = HandlerId;

  // The log file's cap; a line that would pass it moves the file to "<stem>.1<ext>".
  static constexpr std::uintmax_t kMaxFileBytes = 4u * 1024u * 1024u;

  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  static void Write(LogLevel level, std::string_view line);

  // A sink may add or remove sinks while it runs.
  static SinkId AddSink(Sink sink);
  static void RemoveSink(SinkId id);
  // Standard error sink; on by default, tests switch it off to keep their output short.
  static void SetStderrEnabled(bool enabled);
  // The global switch: while off, every line is dropped before it reaches any sink. On by default.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Appends every line to the file, each after the local time ("2024-01-14 09:05:03.250 [info] text");
  // returns false when it cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
};

struct LogLine {
  LogLevel level;
  std::string text;
};

// Records every line written while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  std::size_t Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  Log::SinkId sink_;
};

}  // namespace engine
