/*
 * Tracks entries together with their unsaved changes. Each key has one slot; setting or deleting
 * flags it and lists the address of its stored key, once however often it changes. MarkSaved
 * clears the flags and drops the emptied slots.
 */
#include "engine/prefs/PrefEntries.h"

#include <utility>

namespace engine {

const PrefValue* PrefEntries::Find(std::string_view key) const {
  const auto it = slots_.find(key);
  if (it == slots_.end() || !it->second.value) return nullptr;
  return &*it->second.value;
}

// The map never moves its elements when it grows, so the reference and the listed key address hold
// until the slot is erased.
std::pair<const std::string, PrefEntries::Slot>& PrefEntries::SlotFor(std::string_view key) {
  if (const auto it = slots_.find(key); it != slots_.end()) return *it;
  return *slots_.emplace(std::string(key), Slot{}).first;
}

void PrefEntries::MarkChanged(std::pair<const std::string, Slot>& entry) {
  if (entry.second.changed) return;
  entry.second.changed = true;
  changedKeys_.push_back(&entry.first);
}

void PrefEntries::Set(std::string_view key, PrefValue value) {
  auto& entry = SlotFor(key);
  entry.second.value = std::move(value);
  MarkChanged(entry);
}

void PrefEntries::SetText(std::string_view key, std::string_view text) {
  auto& entry = SlotFor(key);
  std::string* held = entry.second.value ? std::get_if<std::string>(&*entry.second.value) : nullptr;
  if (held) {
    held->assign(text);
  } else {
    entry.second.value = PrefValue(std::string(text));
  }
  MarkChanged(entry);
}

void PrefEntries::Delete(std::string_view key) {
  const auto it = slots_.find(key);
  if (it == slots_.end() || !it->second.value) return;
  it->second.value.reset();
  MarkChanged(*it);
}

void PrefEntries::DeleteAll() {
  // Unsaved single deletes vanish too; the flag covers them.
  slots_.clear();
  changedKeys_.clear();
  allDeleted_ = true;
}

void PrefEntries::Load(std::string key, PrefValue value) {
  slots_.insert_or_assign(std::move(key), Slot{std::move(value), false});
}

void PrefEntries::MarkSaved() {
  for (const std::string* key : changedKeys_) {
    // Looked up before erasing, which frees the string that key points to.
    const auto it = slots_.find(*key);
    if (it == slots_.end()) continue;
    if (it->second.value) {
      it->second.changed = false;
    } else {
      slots_.erase(it);
    }
  }
  changedKeys_.clear();
  allDeleted_ = false;
}

}  // namespace engine
