#pragma once
// Loads resources by path without extension from the assets root; path lookup ignores case.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Resources {
 public:
  // Sets the assets root and indexes the files below it.
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();
  // Counts the calls of SetRoot, so that caches built from the old root know to start again.
  static unsigned Generation();

  // The form in which paths are compared: lower case, "/" between folders, no leading "/".
  static std::string Key(std::string_view path);
  // The file for a resource path without extension ("Refdata/Factory") and an extension (".txt").
  static std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension);
  // The text of "<path>.txt", byte-order mark stripped; none and a warning when it is missing.
  static std::optional<std::string> LoadText(std::string_view path);
  // The raw text of a file with the given extension, or none (and a warning).
  static std::optional<std::string> LoadFile(std::string_view path, std::string_view extension);
  // A data asset: the JSON object in "<path>.json". None, without a log line, when there is no such file
  // (the caller knows what is missing); none and an error with the path and the reason when it cannot be
  // read or holds anything but a JSON object.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  // The resource paths (as the files are named, without extension) of every file with the extension, sorted.
  static std::vector<std::string> PathsWithExtension(std::string_view extension);
};

}  // namespace engine
