#pragma once
// The key-value preference store: int, float and text entries by key.
//
// Values live in memory; Save writes every change since the last save to the SQLite file in one
// transaction, so a crash never leaves a half-written save. The file holds one table
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL)
// so a player can read it with the sqlite3 tool.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class PrefKind { Int, Float, Text };

class PrefStore {
 public:
  // A store kept in memory only; Save does nothing.
  static std::unique_ptr<PrefStore> InMemory();
  // A store backed by the file. A file that cannot be opened or is corrupt is logged as an error, moved
  // aside with a time-stamped name, and the store starts empty. A file or folder this process may not read
  // or write is no corruption: it is logged and left untouched, the result is null and `denied` (when
  // given) names the path and the reason.
  static std::unique_ptr<PrefStore> OpenFile(const std::filesystem::path& file, std::string* denied = nullptr);

  // The store the game uses; tests and start-up replace it. Until set (or after setting null) it is a fresh
  // in-memory store.
  static PrefStore& Current();
  static void SetCurrent(std::unique_ptr<PrefStore> store);

  virtual ~PrefStore() = default;

  // An absent entry, or one of another kind, gives the default.
  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual std::optional<PrefKind> KindOf(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Writes every change since the last save; returns false (and logs) when the write failed, in which
  // case the changes stay pending for the next save.
  virtual bool Save() = 0;
};

}  // namespace engine
