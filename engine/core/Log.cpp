/*
 * Turns each log call into one line with control characters written out, then passes it in order
 * to standard error, the open log file and the registered sinks. The level methods all go through
 * Write, which tests the global switch before doing any work. Everything shares one state built on
 * first use, so static initialisers can log as well. LogCapture is itself a sink, copying lines
 * until its destructor removes it.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/core/CappedFile.h"
#include "engine/core/Culture.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

struct LogState {
  HandlerList<LogLevel, std::string_view> sinks;
  bool stderrEnabled = true;
  bool enabled = true;
  std::unique_ptr<CappedFile> file;
  std::string fileLine;
  // Set while fileLine is in use, including the whole Append call that reads from it.
  bool fileLineBusy = false;
};

LogState& State() {
  static LogState state;
  return state;
}

// The cast keeps bytes from 0x80 up, negative where char is signed, from counting as controls, so
// UTF-8 text passes unchanged.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }

void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  // High nibble first: 0x1b gives '1' and then 'b'.
  const auto byte = static_cast<unsigned char>(c);
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

std::string Escaped(std::string_view line) {
  std::string out;
  out.reserve(line.size() + 8);
  for (const char c : line) {
    if (IsControl(c)) {
      AppendEscaped(out, c);
    } else {
      out += c;
    }
  }
  return out;
}

// Appends "yyyy-MM-dd HH:mm:ss.fff" of the local clock.
void AppendLocalStamp(std::string& out) {
  const DateTime now = WallClock::NowLocal();
  const auto padded = [&out](std::int64_t value, int digits, char after) {
    out += Culture::FormatPadded(value, digits);
    if (after != '\0') out += after;
  };
  padded(now.year, 4, '-');
  padded(now.month, 2, '-');
  padded(now.day, 2, ' ');
  padded(now.hour, 2, ':');
  padded(now.minute, 2, ':');
  padded(now.second, 2, '.');
  padded(now.millisecond, 3, '\0');
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value cast from outside the enumeration.
  return "info";
}

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (!state.enabled) return;
  std::string escaped;
  if (std::any_of(text.begin(), text.end(), IsControl)) escaped = Escaped(text);
  // An escaped line has at least two characters, so an empty string here means nothing needed
  // escaping and the caller's text is used without a copy.
  const std::string_view line = escaped.empty() ? text : std::string_view(escaped);
  if (state.stderrEnabled) {
    // The lengths are passed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), static_cast<int>(line.size()), line.data());
  }
  if (state.file) {
    // Kept in the state, so that a line allocates nothing once the buffer is big enough; a line the file
    // logs while it writes (a failed write) gets its own.
    std::string nested;
    // Only the outermost call may clear the flag. If a nested one did, a second line logged during
    // the same Append would overwrite the buffer still being written.
    const bool outer = !state.fileLineBusy;
    std::string& fileLine = outer ? state.fileLine : nested;
    state.fileLineBusy = true;
    fileLine.clear();
    AppendLocalStamp(fileLine);
    fileLine += " [";
    fileLine += LogLevelName(level);
    fileLine += "] ";
    fileLine += line;
    fileLine += '\n';
    state.file->Append(fileLine);
    if (outer) state.fileLineBusy = false;
  }
  // The view may point into the local escaped string, so a sink that keeps the text must copy it.
  state.sinks.Run(level, line);
}

Log::SinkId Log::AddSink(Sink sink) { return State().sinks.Add(std::move(sink)); }

void Log::RemoveSink(SinkId id) { State().sinks.Remove(id); }

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }

bool Log::IsEnabled() { return State().enabled; }

bool Log::OpenFile(const std::string& path) {
  // The new file replaces the old one only once it is open. On failure an earlier file stays in
  // use and receives the error line too.
  auto file = std::make_unique<CappedFile>(path, kMaxFileBytes, "Log");
  if (!file->IsOpen()) {
    Error("Cannot open log file " + path);
    return false;
  }
  State().file = std::move(file);
  return true;
}

void Log::CloseFile() { State().file.reset(); }

// The sink holds this, so the object must stay where it is until the destructor removes the sink.
LogCapture::LogCapture()
    : sink_(Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const LogLine& line : lines_) {
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
std::size_t LogCapture::Count(std::string_view text) const {
  std::size_t n = 0;
  for (const LogLine& line : lines_) {
    if (line.text.find(text) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace engine
