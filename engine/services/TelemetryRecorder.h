#pragma once
// Keeps every telemetry event recorded while it lives, in order; for tests.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/services/Telemetry.h"

namespace engine {

class TelemetryRecorder {
 public:
  TelemetryRecorder();
  ~TelemetryRecorder();
  TelemetryRecorder(const TelemetryRecorder&) = delete;
  TelemetryRecorder& operator=(const TelemetryRecorder&) = delete;

  const std::vector<TelemetryEvent>& Events() const { return events_; }
  // The ids of one service's events of one kind, in order.
  std::vector<std::string> Ids(std::string_view service, std::string_view kind) const;
  std::size_t Count(std::string_view service, std::string_view kind, std::string_view id) const;
  void Clear() { events_.clear(); }

  // Called by Telemetry for every event.
  void Add(const TelemetryEvent& event) { events_.push_back(event); }

 private:
  std::vector<TelemetryEvent> events_;
};

}  // namespace engine
