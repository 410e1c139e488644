/*
 * Keeps one process-wide path in a function-local static, which starts as "." and is replaced by
 * Set.
 */
#include "engine/core/DataFolder.h"

namespace engine {
namespace {

std::filesystem::path& Folder() {
  static std::filesystem::path folder = ".";
  return folder;
}

}  // namespace

void DataFolder::Set(const std::filesystem::path& folder) { Folder() = folder; }

const std::filesystem::path& DataFolder::Get() { return Folder(); }

}  // namespace engine
