/*
 * Checks the preference store against real SQLite files: values are set, saved, and read through a
 * newly opened store, so that what comes back is what the file holds. Other tests go behind the
 * store's back with their own SQLite connection, raw bytes, file modes or a forked child, to
 * create damage, locks and denied access. The rule they pin is that an unusable file is moved
 * aside under a timestamped name, while one that is merely locked or forbidden is left where it
 * is. Each test gets its own folder, which the store creates on demand, so a test that writes the
 * file by hand first must create the folder itself.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <limits>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PrefStore.h"

namespace fs = std::filesystem;
using engine::PrefKind;
using engine::PrefStore;

namespace {

// Stream buffer iterators skip no whitespace, so the bytes come back unchanged. A file that cannot
// be opened reads as an empty string.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are in the file when
  // the function returns.
  std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on the file through its own connection, as a player with the sqlite3 tool would.
void ExecSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The message belongs to SQLite, so it is copied before being freed. The result is asserted last
  // because a failing assertion returns at once and would leave the connection open.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << message;
}

// Returns the first column of each row as text. The queries must not select NULL there, since
// SQLite hands that back as a null pointer.
std::vector<std::string> QueryColumn(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<std::string> values;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  // The statement has to go first: sqlite3_close refuses to close a connection that still has one.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return values;
}

// Compares floats exactly: 0.0f == -0.0f is true, but their bits differ.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Gives each test an unused path, captures the log, and drops the current store before its folder
// is deleted. Only the path is prepared here; the folder does not exist yet when a test starts.
class PrefStoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test runs apart, the counter keeps the tests within one
    // process apart.
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("tidewell-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir_);
    file_ = dir_ / "prefs.db";
    engine::Log::SetStderrEnabled(false);
  }
  void TearDown() override {
    PrefStore::SetCurrent(nullptr);
    engine::Log::SetStderrEnabled(true);
    fs::remove_all(dir_);
  }

  // Finds saves that were moved aside. The folder must exist by then, as the directory iterator
  // throws otherwise.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) found.push_back(entry.path());
    }
    return found;
  }

  fs::path dir_;
  fs::path file_;
  engine::LogCapture log_;
};

TEST_F(PrefStoreFile, ValuesSurviveARestartBitForBit) {
  // The edges of the format: both zeros, the smallest and the largest subnormal (the latter
  // negative), both finite limits and the infinities. 3.0f is a whole number that must still come
  // back as a float, and 16777217 is 2^24 + 1, which rounds to 16777216 already in this array.
  const float floats[] = {0.1f,
                          -0.0f,
                          0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          -1.17549421e-38f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          3.0f,
                          16777217.0f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  const std::int32_t ints[] = {0, -1, 1, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()};
  // The last text holds a NUL, so its length of 10 is given explicitly; without it the string
  // would end after "nul". The quotes would break SQL that was pasted together from the values.
  const std::string texts[] = {"", "Wasserrutsche – 水上乐园 🌊", "it's'; DROP TABLE prefs; --",
                               std::string("nul\0inside", 10)};
  {
    auto store = PrefStore::OpenFile(file_);
    for (std::size_t i = 0; i < std::size(floats); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(ints); ++i) store->SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(texts); ++i) store->SetString("t" + std::to_string(i), texts[i]);
    store->SetString("Schlüssel 'quoted'", "key text");
    // SQLite turns a bound NaN into NULL, which the NOT NULL value column would refuse, so NaN
    // needs its own check. It equals nothing, itself included, hence isnan instead of a comparison
    // below.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store->Save());
  }
  auto store = PrefStore::OpenFile(file_);
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    // The default of 42 is not among the values, so a lost key cannot pass for a stored one.
    EXPECT_EQ(Bits(store->GetFloat("f" + std::to_string(i), 42.0f)), Bits(floats[i])) << floats[i];
  }
  for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store->GetInt("i" + std::to_string(i), 42), ints[i]);
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(store->GetString("t" + std::to_string(i), "default"), texts[i]);
  }
  EXPECT_EQ(store->GetString("Schlüssel 'quoted'"), "key text");
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_EQ(store->KindOf("nan"), PrefKind::Float);
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(log_.Count("PrefStore"), 0u);
}

TEST_F(PrefStoreFile, FileIsPlainForTheSqliteTool) {
  {
    auto store = PrefStore::OpenFile(file_);
    store->SetInt("coins", 5);
    store->SetFloat("speed", 1.5f);
    store->SetString("name", "Lagoon");
    ASSERT_TRUE(store->Save());
  }
  // The value column has no declared type, so SQLite keeps each value as it was bound; typeof
  // shows that an int is stored as integer, a float as real and a string as text.
  EXPECT_EQ(QueryColumn(file_, "SELECT key || '=' || kind || ':' || typeof(value) || ':' || value "
                               "FROM prefs ORDER BY key"),
            (std::vector<std::string>{"coins=int:integer:5", "name=text:text:Lagoon", "speed=float:real:1.5"}));
  EXPECT_EQ(QueryColumn(file_, "SELECT sql FROM sqlite_schema WHERE name = 'prefs'"),
            (std::vector<std::string>{"CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind "
                                      "IN ('int','float','text')), value NOT NULL)"}));
}

TEST_F(PrefStoreFile, ReadingAnotherKindGivesTheDefault) {
  {
    auto store = PrefStore::OpenFile(file_);
    store->SetInt("int", 7);
    store->SetFloat("float", 2.5f);
    // Looks like a number on purpose: reading it as an int must give the default, not 12.
    store->SetString("text", "12");
    ASSERT_TRUE(store->Save());
  }
  auto store = PrefStore::OpenFile(file_);
  EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("int", "d"), "d");
  EXPECT_EQ(store->GetInt("float", -1), -1);
  EXPECT_EQ(store->GetInt("text", -1), -1);
  EXPECT_EQ(store->GetInt("absent", -1), -1);
  EXPECT_EQ(store->KindOf("int"), PrefKind::Int);
  EXPECT_EQ(store->KindOf("float"), PrefKind::Float);
  EXPECT_EQ(store->KindOf("text"), PrefKind::Text);
  EXPECT_EQ(store->KindOf("absent"), std::nullopt);

  // Setting a key with another kind replaces the old value, so the int is gone as well.
  store->SetString("int", "now text");
  EXPECT_EQ(store->GetInt("int", -1), -1);
  EXPECT_EQ(store->GetString("int"), "now text");
  // A text rewritten in place, longer then shorter, saves as its last value.
  store->SetString("text", "a text much longer than the one before it");
  store->SetString("text", "13");
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(PrefStore::OpenFile(file_)->GetString("text"), "13");
}

TEST_F(PrefStoreFile, DeletesPersistAndUnsavedChangesDoNot) {
  {
    auto store = PrefStore::OpenFile(file_);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    ASSERT_TRUE(store->Save());
    // Three fates: b is deleted and saved, d is set and deleted between two saves and so leaves no
    // row, and a is deleted without a save and must still be there after reopening.
    store->DeleteKey("b");
    store->SetInt("d", 4);
    store->DeleteKey("d");
    EXPECT_FALSE(store->HasKey("b"));
    ASSERT_TRUE(store->Save());
    store->DeleteKey("a");
  }
  {
    auto store = PrefStore::OpenFile(file_);
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("c"));
    EXPECT_FALSE(store->HasKey("d"));
    // Keys set after DeleteAll must survive it, even a, which was there before. Applied in the
    // wrong order, the save would wipe them; done right, exactly a and e remain.
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    store->SetInt("e", 5);
    store->SetInt("a", 6);
    ASSERT_TRUE(store->Save());
  }
  auto store = PrefStore::OpenFile(file_);
  EXPECT_EQ(store->GetInt("a"), 6);
  EXPECT_EQ(store->GetInt("e"), 5);
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(QueryColumn(file_, "SELECT count(*) FROM prefs"), (std::vector<std::string>{"2"}));
}

TEST_F(PrefStoreFile, ManyChangesInOneSaveAllArrive) {
  const int count = 257;
  {
    auto store = PrefStore::OpenFile(file_);
    for (int i = 0; i < count; ++i) store->SetInt("k" + std::to_string(i), i);
    ASSERT_TRUE(store->Save());
    // Turns the 129 even keys from int to text and leaves the 128 odd ones alone, so the second
    // save has to update existing rows without adding any: the total stays 257.
    for (int i = 0; i < count; i += 2) store->SetString("k" + std::to_string(i), "s" + std::to_string(i));
    ASSERT_TRUE(store->Save());
  }
  auto store = PrefStore::OpenFile(file_);
  for (int i = 0; i < count; ++i) {
    const std::string key = "k" + std::to_string(i);
    if (i % 2 == 0) {
      EXPECT_EQ(store->GetString(key), "s" + std::to_string(i));
    } else {
      EXPECT_EQ(store->GetInt(key, -1), i);
    }
  }
  EXPECT_EQ(QueryColumn(file_, "SELECT count(*) FROM prefs"), (std::vector<std::string>{"257"}));
}

TEST_F(PrefStoreFile, FailedSaveKeepsTheChangesPending) {
  auto store = PrefStore::OpenFile(file_);
  store->SetInt("kept", 1);
  ASSERT_TRUE(store->Save());
  // Removes the table under the open store, so that the next save has nothing to write to.
  ExecSql(file_, "DROP TABLE prefs");
  store->SetInt("pending", 2);
  store->DeleteKey("kept");
  EXPECT_FALSE(store->Save());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "the changes stay pending"));

  // Puts the table back with the old row in it. The retried save must therefore insert the pending
  // key and also delete the kept one, which shows that both kinds of change outlived the failure.
  ExecSql(file_,
          "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), "
          "value NOT NULL); INSERT INTO prefs VALUES ('kept', 'int', 1)");
  ASSERT_TRUE(store->Save());
  store.reset();
  auto reopened = PrefStore::OpenFile(file_);
  EXPECT_EQ(reopened->GetInt("pending"), 2);
  EXPECT_FALSE(reopened->HasKey("kept"));
}

TEST_F(PrefStoreFile, SaveSurvivesAProcessThatDiesRightAfterIt) {
  {
    auto store = PrefStore::OpenFile(file_);
    store->SetInt("coins", 1);
    ASSERT_TRUE(store->Save());
  }
  // The store above is closed before the fork, because an SQLite connection must not be carried
  // into a child process. The child opens its own.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // No destructors run: the file is left exactly as a crash would leave it.
    auto store = PrefStore::OpenFile(file_);
    store->SetInt("coins", 2);
    store->SetString("park", "Lagoon");
    const bool saved = store->Save();
    // Set after the save, so it must be lost: the parent expects 2, neither the earlier 1 nor this
    // 3.
    store->SetInt("coins", 3);
    ::_exit(saved ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Exit code 0 means that the child's save reported success; without that the values below would
  // prove nothing.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto store = PrefStore::OpenFile(file_);
  EXPECT_EQ(store->GetInt("coins"), 2);
  EXPECT_EQ(store->GetString("park"), "Lagoon");
}

// One way to damage a save. The maker is a plain function pointer, so the lambdas in the table
// below cannot capture anything.
struct CorruptCase {
  const char* name;
  // Builds the broken file at the path.
  void (*make)(const fs::path&);
};

// From bytes that are no database, through databases with the wrong tables or columns, to the
// right columns with a bad row. The last three tables leave out the CHECK on kind that the store's
// own table has; with it, SQLite would refuse the 'bool' row at the insert.
const CorruptCase kCorruptCases[] = {
    {"garbage bytes", [](const fs::path& f) { WriteBytes(f, std::string(4096, '\x5a') + "not a database"); }},
    {"truncated header", [](const fs::path& f) { WriteBytes(f, "SQLite format 3"); }},
    {"wrong table", [](const fs::path& f) { ExecSql(f, "CREATE TABLE scores(id INTEGER, points INTEGER)"); }},
    {"wrong columns", [](const fs::path& f) { ExecSql(f, "CREATE TABLE prefs(name TEXT, data)"); }},
    {"row of unknown kind",
     [](const fs::path& f) {
       // The coins row is valid, yet the test expects it to be missing afterwards: one bad row
       // condemns the whole file instead of being skipped.
       ExecSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                  "INSERT INTO prefs VALUES ('coins', 'int', 5), ('odd', 'bool', 1)");
     }},
    {"int row holding text",
     [](const fs::path& f) {
       ExecSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                  "INSERT INTO prefs VALUES ('coins', 'int', 'many')");
     }},
    {"int row out of range",
     [](const fs::path& f) {
       // This is 2^32, which cut down to 32 bits would quietly become 0.
       ExecSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                  "INSERT INTO prefs VALUES ('coins', 'int', 4294967296)");
     }},
};

TEST_F(PrefStoreFile, CorruptFileIsMovedAsideAndTheStoreStartsClean) {
  // Freezes the time that goes into the aside name: 2026-12-27 16:15:30 becomes 20261227-161530.
  engine::FakeWallClock clock({2026, 12, 27, 16, 15, 30});
  for (const CorruptCase& c : kCorruptCases) {
    SCOPED_TRACE(c.name);
    // The clock stands still, so each case produces the same aside name. Without an empty folder,
    // later ones would get a numbered name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(file_);
    // Taken before the store sees the file, to show below that the damaged save was moved without
    // changing a byte.
    const std::string original = ReadBytes(file_);
    log_.Clear();

    auto store = PrefStore::OpenFile(file_);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "is unusable"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "prefs.db.corrupt-20261227-161530"));
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(ReadBytes(dir_ / "prefs.db.corrupt-20261227-161530"), original);

    // The store must be fully usable after the move, writing a new file at the original path.
    store->SetInt("coins", 9);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(PrefStore::OpenFile(file_)->GetInt("coins"), 9);
  }
}

TEST_F(PrefStoreFile, SaveLockedByAnotherProgramIsNotMovedAside) {
  fs::create_directories(dir_);
  ExecSql(file_,
          "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), "
          "value NOT NULL); INSERT INTO prefs VALUES ('coins', 'int', 5)");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // Holds an exclusive lock with an uncommitted change to 6, so the store can neither read nor
  // write the file.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE prefs SET value = 6", nullptr, nullptr, nullptr),
            SQLITE_OK);

  auto store = PrefStore::OpenFile(file_);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "in use elsewhere"));
  store->SetInt("coins", 7);
  EXPECT_FALSE(store->Save());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(AsideFiles().empty());
  // The row is still 5: the 6 was rolled back, and the 7 was never written because the save
  // failed.
  EXPECT_EQ(PrefStore::OpenFile(file_)->GetInt("coins"), 5);
}

// What OpenFile in a child process running as an ordinary user ("nobody" when the tests run as root, so
// that file modes apply) said was denied; "opened" when it gave a store.
std::string OpenUnprivileged(const fs::path& file) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "no pipe";
  // The work is done in a child because a process that has given up root cannot take it back, and
  // the remaining tests need the original rights.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    constexpr uid_t kNobody = 65534;
    // The order matters: groups first, then group id, then user id. Once the user id has changed,
    // the process may no longer change its groups.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(1);
    }
    std::string denied;
    // The child shares no memory with the parent after the fork, so the answer travels through the
    // pipe.
    const std::string said = PrefStore::OpenFile(file, &denied) ? "opened" : denied;
    const bool written = ::write(pipeEnds[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  // The parent's copy of the write end is closed first; while it stayed open, the read loop would
  // never see the end of the data and would hang after the child's exit.
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  ::waitpid(child, nullptr, 0);
  // Empty when the child could not drop its rights, which matches none of the expected answers.
  return said;
}

TEST_F(PrefStoreFile, SaveOrFolderTheProcessMayNotUseIsLeftAsItIsAndNamed) {
  using fs::perms;
  struct AccessCase {
    const char* name;
    perms folder;
    perms save;
    std::string denied;
  };
  // Granted to owner, group and others alike, because the child is the owner in an ordinary run
  // but falls under others when the tests run as root.
  const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
  const perms readWrite = perms::owner_read | perms::owner_write;
  // The execute bits let a process reach files inside the folder, so that writing is the only
  // thing this mode forbids.
  const perms readOnlyFolder = readOnly | perms::owner_exec | perms::group_exec | perms::others_exec;
  const std::string folder = dir_.string();
  const std::string save = file_.string();
  // Each case pairs modes with the exact message. In the last two the folder is open to everyone,
  // so only the save can be the cause. In the first, a child of a root run may not write the save
  // either, yet the folder is the one named.
  const AccessCase cases[] = {
      {"read-only folder", readOnlyFolder, readWrite | readOnly,
       "may not write in the save folder " + folder + ": Permission denied"},
      {"unreadable save", perms::all, perms::none,
       "may not read and write the save " + save + ": Permission denied"},
      {"read-only save", perms::all, readOnly, "may not read and write the save " + save + ": Permission denied"},
  };
  for (const AccessCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    {
      auto store = PrefStore::OpenFile(file_);
      store->SetInt("coins", 5);
      ASSERT_TRUE(store->Save());
    }
    const std::string original = ReadBytes(file_);
    fs::permissions(file_, c.save);
    fs::permissions(dir_, c.folder);
    const std::string said = OpenUnprivileged(file_);
    // Rights are restored before the checks, which have to read the save, list the folder and open
    // the store again.
    fs::permissions(dir_, perms::owner_all);
    fs::permissions(file_, readWrite);

    EXPECT_EQ(said, c.denied);
    // Same bytes, same place: a denied save must not be mistaken for a broken one.
    EXPECT_EQ(ReadBytes(file_), original);
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(PrefStore::OpenFile(file_)->GetInt("coins"), 5);
  }
}

TEST_F(PrefStoreFile, SecondCorruptionInOneSecondGetsItsOwnName) {
  engine::FakeWallClock clock({2026, 12, 27, 16, 15, 30});
  fs::create_directories(dir_);
  WriteBytes(file_, "first broken save");
  // The returned store is dropped at once; the call matters for moving the broken file away, which
  // frees the path for the second one.
  PrefStore::OpenFile(file_);
  WriteBytes(file_, "second broken save");
  PrefStore::OpenFile(file_);
  EXPECT_EQ(ReadBytes(dir_ / "prefs.db.corrupt-20261227-161530"), "first broken save");
  // With the clock frozen both get the same timestamp, and the suffix keeps the second from
  // overwriting the first.
  EXPECT_EQ(ReadBytes(dir_ / "prefs.db.corrupt-20261227-161530-2"), "second broken save");
}

TEST_F(PrefStoreFile, EmptyFileAndMissingFolderStartANewStore) {
  // Neither the folder nor the file exists here, so the store has to create both.
  auto fresh = PrefStore::OpenFile(file_);
  fresh->SetInt("x", 1);
  ASSERT_TRUE(fresh->Save());
  fresh.reset();
  const fs::path emptyFile = dir_ / "empty.db";
  // A file of zero bytes counts as a new store, not a corrupt one: nothing is moved aside and
  // nothing is logged.
  WriteBytes(emptyFile, "");
  auto store = PrefStore::OpenFile(emptyFile);
  store->SetInt("y", 2);
  ASSERT_TRUE(store->Save());
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(log_.Count("PrefStore"), 0u);
  EXPECT_EQ(PrefStore::OpenFile(file_)->GetInt("x"), 1);
}

TEST(PrefStore, CurrentStartsInMemoryAndCanBeReplaced) {
  // Passing null discards the current store, and the next use of Current starts with an empty one
  // in memory. Its Save succeeds although there is no file.
  PrefStore::SetCurrent(nullptr);
  PrefStore::Current().SetInt("k", 3);
  EXPECT_EQ(PrefStore::Current().GetInt("k"), 3);
  EXPECT_TRUE(PrefStore::Current().Save());
  PrefStore::Current().DeleteKey("k");
  EXPECT_FALSE(PrefStore::Current().HasKey("k"));

  auto replacement = PrefStore::InMemory();
  replacement->SetString("s", "v");
  PrefStore::SetCurrent(std::move(replacement));
  EXPECT_EQ(PrefStore::Current().GetString("s"), "v");
  // Null again, so that neither the replacement nor its value reaches a later test.
  PrefStore::SetCurrent(nullptr);
  EXPECT_FALSE(PrefStore::Current().HasKey("s"));
}

}  // namespace
