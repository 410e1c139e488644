/*
 * Finds asset files through an index of names that is built once per root and not from the disk at
 * each lookup. SetRoot walks the folder and fills the index; Find looks a normalised name up in
 * it, and the loaders go through Find and then read the file. Until SetRoot has run nothing is
 * found, and a file added later stays unknown until it runs again. The index is shared by the
 * whole program without a lock, so SetRoot must not overlap with lookups on other threads.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ResourceIndex {
  std::filesystem::path root;
  unsigned generation = 0;
  // Lower-cased relative path with extension -> file.
  std::unordered_map<std::string, std::filesystem::path> files;
};

// A local static is built at the first call, so code that runs during static initialisation can
// already use it.
ResourceIndex& Index() {
  static ResourceIndex index;
  return index;
}

// Changes the letters A to Z and leaves other bytes alone, so the length stays the same;
// PathsWithExtension depends on that. Accented letters keep their case and must match exactly.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Backslashes are turned before the leading slashes are removed, so those written as backslashes
// go too. "\Refdata\Factory" with ".TXT" becomes "refdata/factory.txt". No dot is added, so the
// extension has to bring its own.
std::string NormalisedKey(std::string_view path, std::string_view extension) {
  std::string key = Lower(path);
  for (char& c : key) {
    if (c == '\\') c = '/';
  }
  while (!key.empty() && key.front() == '/') key.erase(key.begin());
  return key + Lower(extension);
}

// The path of a file found below the root, relative to it, with "/" between folders. Lexical: the
// directory walk names every file as the root followed by its relative path.
std::string RelativeName(const std::filesystem::path& file, const std::filesystem::path& root) {
  return file.lexically_relative(root).generic_string();
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
  ResourceIndex& index = Index();
  index.root = root;
  // Raised before the folder is checked: with a missing root the index is empty, and caches must
  // still let go of the old root's values.
  ++index.generation;
  index.files.clear();
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    Log::Error("Resources root not found: " + root.string());
    return;
  }
  // The error code forms report a failed step instead of throwing. An error ends the walk, and the
  // files found so far stay indexed.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    // Of two files whose names differ only in the case of A to Z, emplace keeps the one the walk
    // meets first.
    index.files.emplace(Lower(RelativeName(it->path(), root)), it->path());
  }
}

std::string Resources::Key(std::string_view path) { return NormalisedKey(path, {}); }

const std::filesystem::path& Resources::Root() { return Index().root; }

unsigned Resources::Generation() { return Index().generation; }

std::optional<std::filesystem::path> Resources::Find(std::string_view path, std::string_view extension) {
  const auto& files = Index().files;
  auto it = files.find(NormalisedKey(path, extension));
  if (it == files.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> Resources::LoadFile(std::string_view path, std::string_view extension) {
  const auto file = Find(path, extension);
  if (!file) {
    Log::Warning("Resource not found: " + std::string(path) + std::string(extension));
    return std::nullopt;
  }
  // Binary mode hands the bytes on as they are, with line ends untouched. The file may have gone
  // since it was indexed, hence the check after opening.
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Log::Warning("Resource cannot be read: " + file->string());
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file gives an empty string, not none: inserting nothing only sets the stream's fail
  // bit.
  text << in.rdbuf();
  return text.str();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto text = LoadFile(path, ".txt");
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix. The mark is three bytes long in UTF-8.
  if (text && text->rfind("\xEF\xBB\xBF", 0) == 0) text->erase(0, 3);
  return text;
}

}  // namespace engine

namespace engine {

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  // Uses Find rather than LoadFile, which would log a warning for a missing file.
  const auto file = Find(path, ".json");
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Log::Error("Data asset " + std::string(path) + " cannot be read: " + file->string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad input comes back as a discarded value. That is tested before
  // is_object, which is false for it too and would report the wrong reason.
  nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded()) {
    Log::Error("Data asset " + std::string(path) + " is not valid JSON");
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    Log::Error("Data asset " + std::string(path) + " is not a JSON object");
    return std::nullopt;
  }
  return parsed;
}

std::vector<std::string> Resources::PathsWithExtension(std::string_view extension) {
  const std::string suffix = Lower(extension);
  std::vector<std::string> paths;
  for (const auto& [key, file] : Index().files) {
    // The key has to be longer than the suffix, so a file in the root named just ".atlas" is left
    // out.
    if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0) {
      // Keys are lower case, so the name is taken from the file again: "Art/Ui.Atlas" gives
      // "Art/Ui".
      const std::string relative = RelativeName(file, Index().root);
      paths.push_back(relative.substr(0, relative.size() - suffix.size()));
    }
  }
  // The map has no fixed order. Sprites::Find reads atlases in this sequence, and it decides which
  // of two equal sprites stays.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace engine
