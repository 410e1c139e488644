#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

namespace engine {
namespace {

struct LogState {
  std::vector<std::pair<Log::SinkId, Log::Sink>> sinks;
  Log::SinkId nextId = 1;
  bool stderrEnabled = true;
  bool enabled = true;
  std::unique_ptr<std::ofstream> file;
};

LogState& State() {
  static LogState state;
  return state;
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
  return "info";
}

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
  LogState& state = State();
  if (!state.enabled) return;
  if (state.stderrEnabled) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), static_cast<int>(line.size()), line.data());
  }
  if (state.file) {
    *state.file << '[' << LogLevelName(level) << "] " << line << '\n';
    state.file->flush();
  }
  // A sink may remove itself while it runs; iterate over a copy of the ids.
  for (std::size_t i = 0; i < state.sinks.size(); ++i) {
    Log::Sink sink = state.sinks[i].second;
    sink(level, line);
  }
}

Log::SinkId Log::AddSink(Sink sink) {
  LogState& state = State();
  const SinkId id = state.nextId++;
  state.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(SinkId id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }

bool Log::IsEnabled() { return State().enabled; }

bool Log::OpenFile(const std::string& path) {
  auto file = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*file) {
    Error("Cannot open log file " + path);
    return false;
  }
  State().file = std::move(file);
  return true;
}

void Log::CloseFile() { State().file.reset(); }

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

std::size_t LogCapture::Count(std::string_view text) const {
  std::size_t n = 0;
  for (const LogLine& line : lines_) {
    if (line.text.find(text) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace engine
