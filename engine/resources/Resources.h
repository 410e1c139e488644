#pragma once
// Loads resources by path without extension from the assets root; path lookup ignores case.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  // Sets the assets root and indexes the files below it.
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();

  // The file for a resource path without extension ("Refdata/Factory") and an extension (".txt").
  static std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension);
  // The text of "<path>.txt", byte-order mark stripped; none and a warning when it is missing.
  static std::optional<std::string> LoadText(std::string_view path);
  // The raw text of a file with the given extension, or none (and a warning).
  static std::optional<std::string> LoadFile(std::string_view path, std::string_view extension);
};

}  // namespace engine
