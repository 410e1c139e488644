#pragma once
// Plain text log lines at three levels, fanned out to any number of sinks.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  using SinkId = std::size_t;

  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  static void Write(LogLevel level, std::string_view line);

  static SinkId AddSink(Sink sink);
  static void RemoveSink(SinkId id);
  // Standard error sink; on by default, tests switch it off to keep their output short.
  static void SetStderrEnabled(bool enabled);
  // The global switch: while off, every line is dropped before it reaches any sink. On by default.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Appends every line to the file; returns false when it cannot be opened.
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
