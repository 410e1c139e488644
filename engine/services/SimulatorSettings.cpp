/*
 * Holds all simulator settings in one JSON value that stays an object, so a section can be looked
 * up at any time, even before Load. Load replaces the whole value from disk, while SetSection
 * changes one section in memory and leaves the file alone.
 */
#include "engine/services/SimulatorSettings.h"

#include <fstream>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

nlohmann::json& Settings() {
  static nlohmann::json settings = nlohmann::json::object();
  return settings;
}

}  // namespace

void SimulatorSettings::Load() {
  // Cleared first, so a missing or broken file gives the defaults and not the values of an earlier
  // load.
  Settings() = nlohmann::json::object();
  const auto file = DataFolder::Get() / "simulator.json";
  std::ifstream in(file);
  if (!in) return;
  try {
    nlohmann::json parsed = nlohmann::json::parse(in);
    if (!parsed.is_object()) {
      Log::Error("Simulator settings are not a JSON object: " + file.string());
      return;
    }
    Settings() = std::move(parsed);
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Simulator settings cannot be read: " + file.string() + ": " + e.what());
  }
}

const nlohmann::json& SimulatorSettings::Section(std::string_view name) {
  // Static because callers get a reference to it.
  static const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json& settings = Settings();
  const auto it = settings.find(name);
  // A section that is not an object counts as absent. The reference points into the live settings,
  // so do not keep it across Load, SetSection or Reset.
  return it != settings.end() && it->is_object() ? *it : empty;
}

void SimulatorSettings::SetSection(std::string_view name, nlohmann::json section) {
  Settings()[std::string(name)] = std::move(section);
}

void SimulatorSettings::Reset() { Settings() = nlohmann::json::object(); }

void SimulatorSettings::WarnWrongType(std::string_view section, std::string_view field) {
  Log::Warning("Simulator setting " + std::string(section) + "." + std::string(field) +
               " has the wrong type; using its default");
}

}  // namespace engine
