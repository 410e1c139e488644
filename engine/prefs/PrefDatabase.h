#pragma once
// The SQLite file behind a preference store: checked and loaded when opened, written one transaction a save.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PrefEntries.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefDatabase {
 public:
  // Opens or creates the file and loads its entries. A file that cannot be opened or is corrupt is logged,
  // moved aside under a time-stamped name and replaced by a new one. Null when no usable file could be had;
  // nothing is then written anywhere. The folder must exist.
  static std::unique_ptr<PrefDatabase> Open(const std::filesystem::path& file, PrefEntries& entries);
  // What keeps this process from reading and writing the file, or from creating files in its folder (the
  // path and the reason), or none. Creates a missing folder; touches nothing else.
  static std::optional<std::string> AccessProblem(const std::filesystem::path& file);

  // Only Open makes one; the token keeps the constructor to it.
  struct Token {
   private:
    friend class PrefDatabase;
    Token() = default;
  };
  PrefDatabase(Token, std::filesystem::path file, sqlite3* db);
  ~PrefDatabase();
  PrefDatabase(const PrefDatabase&) = delete;
  PrefDatabase& operator=(const PrefDatabase&) = delete;

  // Writes the entries' changes in one transaction; on failure logs, rolls back and returns false.
  bool Write(const PrefEntries& entries);

 private:
  bool Prepare();
  bool Exec(const char* sql);
  bool WriteChanges(const PrefEntries& entries);
  bool Fail(const std::string& what);

  std::filesystem::path file_;
  sqlite3* db_;
  sqlite3_stmt* insertMany_ = nullptr;
  sqlite3_stmt* insertOne_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

}  // namespace engine
