#include "engine/core/StaticResets.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Entry {
  int depth;
  StaticResets::Reset reset;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void StaticResets::Add(int depth, Reset reset) {
  auto& entries = Entries();
  if (std::any_of(entries.begin(), entries.end(), [reset](const Entry& e) { return e.reset == reset; })) return;
  // Kept in running order: the highest depth first, in the order added within a depth.
  const auto at = std::find_if(entries.begin(), entries.end(), [depth](const Entry& e) { return e.depth < depth; });
  entries.insert(at, Entry{depth, reset});
}

void StaticResets::ResetAll() {
  // A copy: a reset may make a singleton again, which adds its reset.
  const std::vector<Entry> entries = Entries();
  for (const Entry& entry : entries) entry.reset();
}

}  // namespace engine
