/*
 * Keeps preference entries in one SQLite file. Open runs an existing file through three checks
 * (integrity, columns, rows), and the resulting verdict decides whether the file is kept, given
 * its table, left alone or moved aside. A usable connection then gets three prepared statements
 * that are reused for each save. Write puts WriteChanges inside a transaction, and Fail logs and
 * rolls back. The pending changes are only read here, so the caller must mark them saved after a
 * successful Write.
 */
#include "engine/prefs/PrefDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite stores what is bound without converting it.
// ReadValue relies on this when it compares the stored type with the kind.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), "
    "value NOT NULL)";
// Rows are inserted many to a statement: each run of a statement builds the CHECK's IN list afresh, which
// would otherwise cost more than the row itself.
constexpr int kRowsPerInsert = 100;
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
// SQLite cannot keep a NaN as a REAL, so a NaN float is written as this text.
constexpr std::string_view kNaNText = "NaN";
// How long a call waits for another connection's lock before it gives up with a busy code.
constexpr int kBusyTimeoutMillis = 1000;
// Companion files SQLite keeps beside the database; they move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-journal", "-shm"};

// sqlite3_close refuses to close while statements are still open, so each Statement on the
// connection must be destroyed before its DbHandle.
struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Usable keeps the file and its rows. Empty is a database with nothing in it, which only needs the
// table. Corrupt leads to the file being moved aside. Busy leaves it in place, since a lock says
// nothing about its contents.
enum class Verdict { Usable, Empty, Corrupt, Busy };

// A default-made one means the check passed, which is why the checks end in an empty return.
struct Examination {
  Verdict verdict = Verdict::Usable;
  std::string problem;
};

// SQLite leaves the handle null only when it could not allocate it, hence the fixed text. The
// message is copied because a later call on the connection may replace it.
std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
bool IsBusy(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

Examination Failure(sqlite3* db, int code) {
  return {IsBusy(code) ? Verdict::Busy : Verdict::Corrupt, ErrorText(db)};
}

// The view points into SQLite's memory and ends with the next step or finalize, so callers copy
// what they keep. The text is fetched before its length because fetching may convert the value.
// NULL gives an empty view.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
              : std::string_view();
}

Examination CheckIntegrity(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &raw, nullptr);
  // Takes ownership before the code is looked at, so that each early return finalizes the
  // statement.
  const Statement statement(raw);
  if (code != SQLITE_OK) return Failure(db, code);
  code = sqlite3_step(raw);
  if (code != SQLITE_ROW) return Failure(db, code);
  // A sound database gives the single row "ok"; otherwise the rows describe problems, and the
  // first is enough for the log.
  const std::string_view result = ColumnText(raw, 0);
  if (result != "ok") return {Verdict::Corrupt, "integrity check: " + std::string(result)};
  return {};
}

// Accepts exactly key, kind and value in that order, with key alone as primary key. A missing
// table gives no rows rather than an error, so a count of 0 leads to the second query, which tells
// a new database from one holding something else.
Examination CheckSchema(sqlite3* db) {
  constexpr const char* kExpected[] = {"key", "kind", "value"};
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &raw,
                                nullptr);
  const Statement columns(raw);
  if (code != SQLITE_OK) return Failure(db, code);
  int count = 0;
  bool matches = true;
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    const bool isKey = count == 0;
    // The count test comes first to keep kExpected in range: a fourth column arrives with count 3
    // and must not be looked up.
    if (count >= 3 || ColumnText(raw, 0) != kExpected[count] || (sqlite3_column_int(raw, 1) != 0) != isKey) {
      matches = false;
    }
    ++count;
  }
  if (code != SQLITE_DONE) return Failure(db, code);
  if (matches && count == 3) return {};
  if (count > 0) return {Verdict::Corrupt, "the prefs table has the wrong columns"};

  code = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema", -1, &raw, nullptr);
  const Statement tables(raw);
  if (code != SQLITE_OK) return Failure(db, code);
  code = sqlite3_step(raw);
  if (code != SQLITE_ROW) return Failure(db, code);
  if (sqlite3_column_int(raw, 0) == 0) return {Verdict::Empty, {}};
  return {Verdict::Corrupt, "no prefs table"};
}

// Kind and stored type must agree, otherwise there is no value. A float may also be stored as an
// integer, as when someone enters 3 by hand. An int outside 32 bits, such as 2147483648, is
// refused rather than cut short.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row, std::string_view kind) {
  const int type = sqlite3_column_type(row, 2);
  if (kind == "int" && type == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return PrefValue(static_cast<std::int32_t>(value));
  }
  if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
    const double value = sqlite3_column_double(row, 2);
    // A finite double beyond the float range, such as 1e39, has no float to become and is refused;
    // infinities convert and pass.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return PrefValue(static_cast<float>(value));
  }
  if (kind == "float" && type == SQLITE_TEXT && ColumnText(row, 2) == kNaNText) {
    return PrefValue(std::numeric_limits<float>::quiet_NaN());
  }
  if (kind == "text" && type == SQLITE_TEXT) return PrefValue(std::string(ColumnText(row, 2)));
  return std::nullopt;
}

// Rows read before a bad one stay in the entries, so the caller must discard them unless the
// verdict is Usable.
Examination LoadRows(sqlite3* db, PrefEntries& entries) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &raw, nullptr);
  const Statement rows(raw);
  if (code != SQLITE_OK) return Failure(db, code);
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    const std::string_view kind = ColumnText(raw, 1);
    // SQLite lets a TEXT primary key hold NULL or a blob, so the schema check alone does not
    // settle this.
    if (sqlite3_column_type(raw, 0) != SQLITE_TEXT) return {Verdict::Corrupt, "a row whose key is not text"};
    std::string key(ColumnText(raw, 0));
    std::optional<PrefValue> value = ReadValue(raw, kind);
    if (!value) {
      return {Verdict::Corrupt, fmt::format("the row '{}' of kind '{}' holds no valid value", key, kind)};
    }
    entries.Load(std::move(key), std::move(*value));
  }
  if (code != SQLITE_DONE) return Failure(db, code);
  return {};
}

// Each check relies on the one before. Empty also stops the chain, as there is no table to read
// rows from.
Examination Examine(sqlite3* db, PrefEntries& entries) {
  Examination result = CheckIntegrity(db);
  if (result.verdict == Verdict::Usable) result = CheckSchema(db);
  if (result.verdict == Verdict::Usable) result = LoadRows(db, entries);
  return result;
}

// Appends to the file name itself, so "prefs.db" becomes "prefs.db-wal"; the / operator would
// start a new path component.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += std::string(suffix);
  return result;
}

// Companions count too, since moving a file onto a leftover companion would replace it.
bool AnyExists(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::exists(file, error)) return true;
  for (const char* suffix : kCompanionSuffixes) {
    if (std::filesystem::exists(WithSuffix(file, suffix), error)) return true;
  }
  return false;
}

// "prefs.db.corrupt-20261227-161530", with "-2", "-3", ... when that name is taken.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  const DateTime now = WallClock::NowLocal();
  const std::string stamp = ".corrupt-" + Culture::FormatPadded(now.year, 4) + Culture::FormatPadded(now.month, 2) +
                            Culture::FormatPadded(now.day, 2) + "-" + Culture::FormatPadded(now.hour, 2) +
                            Culture::FormatPadded(now.minute, 2) + Culture::FormatPadded(now.second, 2);
  std::filesystem::path aside = WithSuffix(file, stamp);
  // The stamp resolves to one second, so files moved aside within the same second need the number.
  for (int n = 2; AnyExists(aside); ++n) aside = WithSuffix(file, stamp + "-" + Culture::FormatInt(n));
  return aside;
}

// Moves the file and its companions aside; a stale journal must not be applied to the new file.
bool MoveAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = AsideName(file);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = WithSuffix(file, suffix);
    // Kept apart from the rename's error, which the existence test would otherwise overwrite. The
    // first failed rename stops the remaining ones.
    std::error_code missing;
    if (!error && std::filesystem::exists(companion, missing)) {
      std::filesystem::rename(companion, WithSuffix(aside, suffix), error);
    }
  }
  if (error) {
    Log::Error(fmt::format("PrefStore: could not move {} aside: {}; preferences will not be saved",
                           file.string(), error.message()));
    return false;
  }
  Log::Error(fmt::format("PrefStore: moved {} aside to {}; starting with empty preferences", file.string(),
                         aside.string()));
  return true;
}

DbHandle OpenConnection(const std::filesystem::path& file, int flags, std::string& problem) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  // A failed open can still hand back a connection, which has to be closed and holds the error
  // text.
  DbHandle db(raw);
  if (code != SQLITE_OK) {
    problem = ErrorText(raw);
    return nullptr;
  }
  // From here on codes may be extended ones, which is why IsBusy masks them.
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMillis);
  return db;
}

// WAL: a save appends to the log and commits atomically, so a crash at any point leaves the last complete
// save. NORMAL sync skips the fsync on each commit; a power cut can lose the latest save, never corrupt one.
bool Configure(sqlite3* db) {
  // The journal mode is remembered in the file but the sync level belongs to the connection, so
  // this runs at every open.
  return sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
         sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Parameters are numbered three to a row: row 0 takes ?1 to ?3, row 1 takes ?4 to ?6, and row 99
// ends at ?300. WriteChanges binds by the same rule. A key already in the table gets its kind and
// value replaced.
std::string InsertSql(int rows) {
  std::string sql = "INSERT INTO prefs(key, kind, value) VALUES ";
  for (int row = 0; row < rows; ++row) {
    if (row > 0) sql += ", ";
    sql += "(?" + Culture::FormatInt(3 * row + 1) + ", ?" + Culture::FormatInt(3 * row + 2) + ", ?" +
           Culture::FormatInt(3 * row + 3) + ")";
  }
  return sql + " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
}

// SQLITE_STATIC makes no copy, so the text must stay alive and unchanged until the statement has
// run.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Binds one row (key, kind, value) from parameter `first` on.
int BindRow(sqlite3_stmt* statement, int first, std::string_view key, const PrefValue& value) {
  // Indexed by the variant's alternative, so the order must follow PrefValue, and the words must
  // match the table's CHECK and ReadValue.
  constexpr const char* kKindNames[] = {"int", "float", "text"};
  int code = BindText(statement, first, key);
  if (code == SQLITE_OK) code = BindText(statement, first + 1, kKindNames[value.index()]);
  if (code != SQLITE_OK) return code;
  if (const auto* i = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(statement, first + 2, *i);
  if (const auto* f = std::get_if<float>(&value)) {
    // Bound as a double, a NaN would turn into NULL and break the column's NOT NULL.
    return std::isnan(*f) ? BindText(statement, first + 2, kNaNText)
                          : sqlite3_bind_double(statement, first + 2, *f);
  }
  return BindText(statement, first + 2, std::get<std::string>(value));
}

// A failed bind skips the step. The reset happens either way, because a statement that has been
// stepped refuses new bindings until it is reset.
bool Run(sqlite3_stmt* statement, int bindCode) {
  const bool done = bindCode == SQLITE_OK && sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  return done;
}

// The reason this process may not use the path in the mode, or none.
std::optional<std::string> Denied(const std::filesystem::path& path, int mode) {
  // AT_EACCESS tests the effective user and group, the ones that opening the file is judged by.
  if (::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0) return std::nullopt;
  return std::error_code(errno, std::generic_category()).message();
}

}  // namespace

// An existing file is examined first; a new one is made when there was none or the old one was
// moved aside. Each failure is logged and gives null.
std::unique_ptr<PrefDatabase> PrefDatabase::Open(const std::filesystem::path& file, PrefEntries& entries) {
  const std::string name = file.string();
  std::string problem;
  std::error_code error;
  DbHandle db;
  bool needsTable = true;
  if (std::filesystem::exists(file, error)) {
    db = OpenConnection(file, SQLITE_OPEN_READWRITE, problem);
    // Rows go into a separate set, so a file that fails halfway leaves the caller's entries
    // untouched.
    PrefEntries loaded;
    const Examination examined = db ? Examine(db.get(), loaded) : Examination{Verdict::Corrupt, problem};
    switch (examined.verdict) {
      case Verdict::Usable:
        // From here the caller has the loaded values even if a later step fails and the result is
        // null.
        entries = std::move(loaded);
        needsTable = false;
        break;
      case Verdict::Empty:
        break;
      case Verdict::Busy:
        Log::Error(fmt::format("PrefStore: {} is in use elsewhere ({}); preferences will not be saved", name,
                               examined.problem));
        return nullptr;
      case Verdict::Corrupt:
        Log::Error(fmt::format("PrefStore: {} is unusable: {}", name, examined.problem));
        // The connection is closed before its files are renamed, and the null handle sends control
        // to the creation below.
        db.reset();
        if (!MoveAside(file)) return nullptr;
        break;
    }
  }
  if (!db) {
    db = OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, problem);
    if (!db) {
      Log::Error(fmt::format("PrefStore: cannot create {}: {}; preferences will not be saved", name, problem));
      return nullptr;
    }
  }
  if (!Configure(db.get()) ||
      (needsTable && sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK)) {
    Log::Error(fmt::format("PrefStore: cannot set up {}: {}; preferences will not be saved", name,
                           ErrorText(db.get())));
    return nullptr;
  }
  // The new object takes over the connection and closes it in its destructor, also when Prepare
  // fails.
  auto database = std::make_unique<PrefDatabase>(Token{}, file, db.release());
  if (!database->Prepare()) return nullptr;
  return database;
}

std::optional<std::string> PrefDatabase::AccessProblem(const std::filesystem::path& file) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fmt::format("cannot create the save folder {}: {}", folder.string(), error.message());
  // The folder takes the journal files and a corrupt save moved aside.
  if (const auto reason = Denied(folder, W_OK | X_OK)) {
    return fmt::format("may not write in the save folder {}: {}", folder.string(), *reason);
  }
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  if (const auto reason = Denied(file, R_OK | W_OK)) {
    return fmt::format("may not read and write the save {}: {}", file.string(), *reason);
  }
  return std::nullopt;
}

PrefDatabase::PrefDatabase(Token, std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

// Statements go before the connection, which would otherwise refuse to close. Finalizing null does
// nothing, so a half-finished Prepare is cleaned up as well.
PrefDatabase::~PrefDatabase() {
  sqlite3_finalize(insertMany_);
  sqlite3_finalize(insertOne_);
  sqlite3_finalize(delete_);
  sqlite3_close(db_);
}

// Preparing resolves table and column names, so the table must exist by now.
bool PrefDatabase::Prepare() {
  if (sqlite3_prepare_v2(db_, InsertSql(kRowsPerInsert).c_str(), -1, &insertMany_, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, InsertSql(1).c_str(), -1, &insertOne_, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, kDelete, -1, &delete_, nullptr) == SQLITE_OK) {
    return true;
  }
  Log::Error(fmt::format("PrefStore: cannot prepare {}: {}; preferences will not be saved", file_.string(),
                         ErrorText(db_)));
  return false;
}

bool PrefDatabase::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The message is built before the rollback, which would replace the connection's error text.
// Autocommit is off only inside a transaction; a failed BEGIN opened none, and some errors have
// already rolled back by themselves.
bool PrefDatabase::Fail(const std::string& what) {
  Log::Error(fmt::format("PrefStore: saving {} failed ({}: {}); the changes stay pending", file_.string(), what,
                         ErrorText(db_)));
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  return false;
}

bool PrefDatabase::Write(const PrefEntries& entries) {
  if (!entries.HasChanges()) return true;
  // IMMEDIATE takes the write lock at the start, so waiting for another writer happens before any
  // row is changed.
  if (!Exec("BEGIN IMMEDIATE")) return Fail("begin");
  if (!WriteChanges(entries)) return Fail("write");
  if (!Exec("COMMIT")) return Fail("commit");
  return true;
}

// The full delete goes first because the changed keys came after it. Single deletes run at once
// while rows to write are gathered; a key is listed once, so their order does not matter.
bool PrefDatabase::WriteChanges(const PrefEntries& entries) {
  if (entries.AllDeleted() && !Exec("DELETE FROM prefs")) return false;
  // Views and pointers into the entries, which stay unchanged throughout the call.
  std::vector<std::pair<std::string_view, const PrefValue*>> rows;
  for (const std::string* key : entries.ChangedKeys()) {
    if (const PrefValue* value = entries.Find(*key)) {
      rows.emplace_back(*key, value);
    } else if (!Run(delete_, BindText(delete_, 1, *key))) {
      return false;
    }
  }
  for (std::size_t next = 0; next < rows.size();) {
    // With 250 rows, two runs take 100 each and the last 50 go one at a time.
    const bool many = rows.size() - next >= kRowsPerInsert;
    sqlite3_stmt* statement = many ? insertMany_ : insertOne_;
    int code = SQLITE_OK;
    for (int row = 0; row < (many ? kRowsPerInsert : 1) && code == SQLITE_OK; ++row, ++next) {
      code = BindRow(statement, 3 * row + 1, rows[next].first, *rows[next].second);
    }
    if (!Run(statement, code)) return false;
  }
  return true;
}

}  // namespace engine
