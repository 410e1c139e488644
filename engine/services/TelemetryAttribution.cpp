/*
 * Turns attribution calls into telemetry records under one service name, while a single static
 * state keeps the initialized flag and the global properties. Events, revenue and property changes
 * are recorded whether or not Initialize has run; the flag only feeds IsInitialized. Global
 * properties are not merged into later events and are read back through GlobalProperty.
 */
#include "engine/services/TelemetryAttribution.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/services/Telemetry.h"

namespace engine {
namespace {

constexpr std::string_view kService = "attribution";

struct AttributionState {
  bool initialized = false;
  std::vector<std::pair<std::string, std::string>> globalProperties;
};

AttributionState& State() {
  static AttributionState state;
  return state;
}

}  // namespace

void AttributionService::Initialize(const AttributionConfig& config) {
  State().initialized = true;
  Telemetry::Record(kService, "initialize", "",
                    {{"configured", !config.apiKey.empty() && !config.secret.empty()}});
}

bool AttributionService::IsInitialized() { return State().initialized; }

void AttributionService::Event(std::string_view name, const nlohmann::ordered_json& attributes) {
  Telemetry::Record(kService, "event", name, attributes);
}

void AttributionService::AdRevenue(const AttributionAdRevenue& record) {
  Telemetry::Record(kService, "ad_revenue", record.adPlatform,
                    {{"currency", record.currency}, {"revenue", record.revenue}, {"network", record.networkName}});
}

bool AttributionService::SetGlobalProperty(std::string_view key, std::string_view value, bool overrideExisting) {
  auto& properties = State().globalProperties;
  const auto it = std::find_if(properties.begin(), properties.end(), [&](const auto& p) { return p.first == key; });
  if (it != properties.end()) {
    if (!overrideExisting) return false;
    it->second = std::string(value);
  } else {
    // The limit applies to new keys alone: with five stored, a sixth is refused, but one of the
    // five can still be replaced.
    if (static_cast<int>(properties.size()) >= kMaxGlobalProperties) return false;
    properties.emplace_back(std::string(key), std::string(value));
  }
  // Reached only after the value is stored, so a refused call leaves no record.
  Telemetry::Record(kService, "global_property", key, {{"value", value}});
  return true;
}

std::string AttributionService::GlobalProperty(std::string_view key) {
  for (const auto& [k, v] : State().globalProperties) {
    if (k == key) return v;
  }
  // An unknown key reads the same as a key set to an empty value.
  return {};
}

void AttributionService::Reset() { State() = AttributionState{}; }

}  // namespace engine
