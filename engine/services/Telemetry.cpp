/*
 * Hands each event to the sinks in one process-wide state: an optional file, which the state owns,
 * and recorders, which it only points to. A recorder joins the list when constructed and leaves it
 * when destroyed, so it hears just the events recorded during its life. The file is switched by
 * OpenFile and CloseFile.
 */
#include "engine/services/Telemetry.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/SimulatorSettings.h"
#include "engine/services/TelemetryFile.h"
#include "engine/services/TelemetryRecorder.h"

namespace engine {
namespace {

constexpr std::uintmax_t kDefaultMaxBytes = 4u * 1024u * 1024u;

struct TelemetryState {
  std::unique_ptr<TelemetryFile> file;
  std::vector<TelemetryRecorder*> recorders;
};

TelemetryState& State() {
  static TelemetryState state;
  return state;
}

}  // namespace

void Telemetry::Record(std::string_view service, std::string_view kind, std::string_view id,
                       nlohmann::ordered_json fields) {
  TelemetryState& state = State();
  // Leaves before the strings are copied when nobody listens.
  if (!state.file && state.recorders.empty()) return;
  TelemetryEvent event{std::string(service), std::string(kind), std::string(id), std::move(fields),
                       Time::frameIndex(), Time::elapsed()};
  // The default argument is a JSON null and becomes an empty object here.
  if (!event.fields.is_object()) event.fields = nlohmann::ordered_json::object();
  if (state.file) state.file->Append(event);
  for (TelemetryRecorder* recorder : state.recorders) recorder->Add(event);
}

bool Telemetry::OpenFile(const std::filesystem::path& file) {
  const auto maxBytes = SimulatorSettings::Value<std::uintmax_t>("telemetry", "maxBytes", kDefaultMaxBytes);
  // The cap has a floor of 1024 bytes: a setting of 100 gives 1024.
  auto opened = std::make_unique<TelemetryFile>(file, std::max<std::uintmax_t>(maxBytes, 1024u));
  if (!opened->IsOpen()) {
    Log::Error("Telemetry file cannot be opened: " + file.string());
    // The file opened earlier is closed as well, so after a failure only recorders receive events.
    State().file.reset();
    return false;
  }
  State().file = std::move(opened);
  return true;
}

void Telemetry::CloseFile() { State().file.reset(); }

// Recorders stay registered; their own destructors take them off the list.
void Telemetry::Reset() { State().file.reset(); }

TelemetryRecorder::TelemetryRecorder() { State().recorders.push_back(this); }

// Without this the list would keep a dangling pointer that the next Record would call.
TelemetryRecorder::~TelemetryRecorder() { std::erase(State().recorders, this); }

std::vector<std::string> TelemetryRecorder::Ids(std::string_view service, std::string_view kind) const {
  std::vector<std::string> ids;
  for (const TelemetryEvent& e : events_) {
    if (e.service == service && e.kind == kind) ids.push_back(e.id);
  }
  return ids;
}

std::size_t TelemetryRecorder::Count(std::string_view service, std::string_view kind, std::string_view id) const {
  // All three must be equal; an empty id is no wildcard and matches only events recorded with an
  // empty id.
  return static_cast<std::size_t>(std::count_if(events_.begin(), events_.end(), [&](const TelemetryEvent& e) {
    return e.service == service && e.kind == kind && e.id == id;
  }));
}

}  // namespace engine
