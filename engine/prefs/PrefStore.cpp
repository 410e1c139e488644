/*
 * Answers preference reads and writes from memory and touches the file only on opening and on
 * Save. One class serves both kinds of store: a store without a file just marks its changes saved,
 * while a file-backed one does so only after the database has written them. A process-wide slot
 * holds the store in use.
 */
#include "engine/prefs/PrefStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PrefDatabase.h"
#include "engine/prefs/PrefEntries.h"

namespace engine {
namespace {

class StoredPrefs final : public PrefStore {
 public:
  // A file-backed store whose database is null could not get a usable file: its saves fail.
  StoredPrefs(bool fileBacked, std::unique_ptr<PrefDatabase> database, PrefEntries entries)
      : fileBacked_(fileBacked), database_(std::move(database)), entries_(std::move(entries)) {}

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
    return Get(key, defaultValue);
  }
  float GetFloat(std::string_view key, float defaultValue) const override { return Get(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    // Converted so that T is std::string, the type the variant holds.
    return Get(key, std::string(defaultValue));
  }
  std::optional<PrefKind> KindOf(std::string_view key) const override {
    const PrefValue* value = entries_.Find(key);
    if (!value) return std::nullopt;
    return engine::KindOf(*value);
  }

  void SetInt(std::string_view key, std::int32_t value) override { entries_.Set(key, value); }
  void SetFloat(std::string_view key, float value) override { entries_.Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { entries_.SetText(key, value); }

  bool HasKey(std::string_view key) const override { return entries_.Find(key) != nullptr; }
  void DeleteKey(std::string_view key) override { entries_.Delete(key); }
  void DeleteAll() override { entries_.DeleteAll(); }

  // MarkSaved comes last, so a failed write keeps the changes for another try.
  bool Save() override {
    if (fileBacked_) {
      if (!database_) {
        Log::Error("PrefStore: no usable preferences file; the changes stay pending");
        return false;
      }
      if (!database_->Write(entries_)) return false;
    }
    entries_.MarkSaved();
    return true;
  }

 private:
  template <typename T>
  T Get(std::string_view key, T defaultValue) const {
    const PrefValue* value = entries_.Find(key);
    // Kinds are not converted: an int entry read as a float gives the default.
    if (const T* typed = value ? std::get_if<T>(value) : nullptr) return *typed;
    return defaultValue;
  }

  bool fileBacked_;
  std::unique_ptr<PrefDatabase> database_;
  PrefEntries entries_;
};

std::unique_ptr<PrefStore>& CurrentSlot() {
  static std::unique_ptr<PrefStore> current;
  return current;
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::InMemory() {
  return std::make_unique<StoredPrefs>(false, nullptr, PrefEntries{});
}

std::unique_ptr<PrefStore> PrefStore::OpenFile(const std::filesystem::path& file, std::string* denied) {
  // Checked before Open, which would take a file it cannot open for a corrupt one and move it
  // aside.
  if (std::optional<std::string> problem = PrefDatabase::AccessProblem(file)) {
    Log::Error("PrefStore: " + *problem + "; the save is left as it is");
    if (denied) *denied = std::move(*problem);
    return nullptr;
  }
  PrefEntries entries;
  // A null database still gives a store, which works in memory but fails to save.
  std::unique_ptr<PrefDatabase> database = PrefDatabase::Open(file, entries);
  return std::make_unique<StoredPrefs>(true, std::move(database), std::move(entries));
}

// The reference lasts until SetCurrent replaces the store.
PrefStore& PrefStore::Current() {
  std::unique_ptr<PrefStore>& current = CurrentSlot();
  if (!current) current = InMemory();
  return *current;
}

// The old store is destroyed without saving, so its pending changes are lost.
void PrefStore::SetCurrent(std::unique_ptr<PrefStore> store) { CurrentSlot() = std::move(store); }

}  // namespace engine
