#pragma once
// Answers of the outside-service stand-ins, read from "simulator.json" in the data folder. Each stand-in
// reads its own section; a missing file or section gives the defaults of a normal desktop run.

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

class SimulatorSettings {
 public:
  // Reads the file again (start-up; tests after writing one).
  static void Load();
  // The section of one stand-in, or an empty object.
  static const nlohmann::json& Section(std::string_view name);
  // Replaces a section in memory; for tests.
  static void SetSection(std::string_view name, nlohmann::json section);
  static void Reset();

  // A field of a section with its default; a field of another type gives the default and a warning.
  template <typename T>
  static T Value(std::string_view section, std::string_view field, const T& defaultValue) {
    const nlohmann::json& s = Section(section);
    const auto it = s.find(field);
    if (it == s.end()) return defaultValue;
    try {
      return it->template get<T>();
    } catch (const nlohmann::json::exception&) {
      WarnWrongType(section, field);
      return defaultValue;
    }
  }

 private:
  static void WarnWrongType(std::string_view section, std::string_view field);
};

}  // namespace engine
