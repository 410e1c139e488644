#pragma once
// The store's entries in memory, with the changes made since they were last written.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace engine {

// Alternatives in the order of PrefKind.
using PrefValue = std::variant<std::int32_t, float, std::string>;

inline PrefKind KindOf(const PrefValue& value) { return static_cast<PrefKind>(value.index()); }

class PrefEntries {
 public:
  PrefEntries() = default;
  // The changed keys point into the entries, so the entries move but are never copied.
  PrefEntries(PrefEntries&&) = default;
  PrefEntries& operator=(PrefEntries&&) = default;
  PrefEntries(const PrefEntries&) = delete;
  PrefEntries& operator=(const PrefEntries&) = delete;

  const PrefValue* Find(std::string_view key) const;

  void Set(std::string_view key, PrefValue value);
  // A text set into the entry's own text where it holds one already, so a changing value keeps its memory.
  void SetText(std::string_view key, std::string_view text);
  void Delete(std::string_view key);
  void DeleteAll();
  // An entry read from the file: not a change.
  void Load(std::string key, PrefValue value);

  // Changes since the last MarkSaved: whether everything was deleted first, then the keys set or deleted
  // after that (Find tells which).
  bool AllDeleted() const { return allDeleted_; }
  std::span<const std::string* const> ChangedKeys() const { return changedKeys_; }
  bool HasChanges() const { return allDeleted_ || !changedKeys_.empty(); }
  void MarkSaved();

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  // A deleted entry stays as an empty slot until saved, so that the delete is written.
  struct Slot {
    std::optional<PrefValue> value;
    bool changed = false;
  };

  // The slot with its key as stored.
  std::pair<const std::string, Slot>& SlotFor(std::string_view key);
  void MarkChanged(std::pair<const std::string, Slot>& entry);

  std::unordered_map<std::string, Slot, Hash, std::equal_to<>> slots_;
  // The keys of the changed slots, which stay until saved.
  std::vector<const std::string*> changedKeys_;
  bool allDeleted_ = false;
};

}  // namespace engine
