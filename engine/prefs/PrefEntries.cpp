#include "engine/prefs/PrefEntries.h"

#include <utility>

namespace engine {

const PrefValue* PrefEntries::Find(std::string_view key) const {
  const auto it = slots_.find(key);
  if (it == slots_.end() || !it->second.value) return nullptr;
  return &*it->second.value;
}

PrefEntries::Slot& PrefEntries::SlotFor(std::string_view key) {
  if (const auto it = slots_.find(key); it != slots_.end()) return it->second;
  return slots_.emplace(std::string(key), Slot{}).first->second;
}

void PrefEntries::MarkChanged(std::string_view key, Slot& slot) {
  if (slot.changed) return;
  slot.changed = true;
  changedKeys_.emplace_back(key);
}

void PrefEntries::Set(std::string_view key, PrefValue value) {
  Slot& slot = SlotFor(key);
  slot.value = std::move(value);
  MarkChanged(key, slot);
}

void PrefEntries::Delete(std::string_view key) {
  const auto it = slots_.find(key);
  if (it == slots_.end() || !it->second.value) return;
  it->second.value.reset();
  MarkChanged(key, it->second);
}

void PrefEntries::DeleteAll() {
  slots_.clear();
  changedKeys_.clear();
  allDeleted_ = true;
}

void PrefEntries::Load(std::string key, PrefValue value) {
  slots_.insert_or_assign(std::move(key), Slot{std::move(value), false});
}

void PrefEntries::MarkSaved() {
  for (const std::string& key : changedKeys_) {
    const auto it = slots_.find(key);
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
