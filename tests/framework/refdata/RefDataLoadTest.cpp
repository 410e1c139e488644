/*
 * Drives reference tables from text to keyed records, at three levels: parsed text given to
 * D2TableMgr::LoadByTable, files loaded by BaseRefDataMgr at once, and the same load as a routine.
 * The tests share a pattern: a bad row or a missing file is logged and skipped, and the load still
 * finishes. Two pieces of static state have to be back at rest afterwards: RefBase::lineValue,
 * which is null between loads, and BaseRefDataMgr::pendings, which counts unfinished loads and
 * holds up waiting routines while it is above zero.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "framework/refdata/SampleRecords.h"
#include "framework/routine/CoDelegator.h"
#include "framework/singleton/SingletonRegistry.h"

namespace fs = std::filesystem;
using Tidewell::RefKindSample;
using Tidewell::RefNamed;
using Tidewell::RefSample;
using Tidewell::SampleKind;

namespace {

// Returns the keys in iteration order, so comparing the result checks the order of the records as
// well as their presence.
template <typename K, typename R>
std::vector<K> KeysOf(const RefDictionary<K, R>& table) {
  std::vector<K> keys;
  for (const auto& [key, record] : table) keys.push_back(key);
  return keys;
}

// Reads nothing but its key.
struct RefKeyOnly : RefBase {
  std::string_view GetFirstKeyName() const override { return "Index"; }
};

// Lets the address space of this process grow by at most `headroom` bytes from now on.
void CapAddressSpace(std::size_t headroom) {
  // The first number in statm is the total size of the process in pages, so it is multiplied by
  // the page size to get bytes.
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const auto bytes = static_cast<rlim_t>(pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + headroom);
  // Lowers the hard limit together with the soft one, which an ordinary process cannot undo. Call
  // this only in a process that is about to end.
  const rlimit cap{bytes, bytes};
  ::setrlimit(RLIMIT_AS, &cap);
}

// Throws something that is no standard exception from its first row.
struct RefThrowing : RefBase {
  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override {
    RefBase::LoadByLine(row, rowLine);
    // An int has no what() text and passes by a handler for std::exception, so the loader needs a
    // catch-all to survive this row.
    if (GetInt("Index") == 1) throw 42;
  }
};

}  // namespace

// Gives each test a temporary resource root named after the process id, removed again at the end.
// Stderr output is off because many tests provoke errors; they read them from the log capture.
class RefDataLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
    root_ = fs::temp_directory_path() / ("tidewell-refdata-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Refdata");
    // The default path of a table is in lower case, which is a different directory from Refdata on
    // a case-sensitive file system.
    fs::create_directories(root_ / "refdata");
  }
  void TearDown() override {
    engine::StaticResets::ResetAll();
    fs::remove_all(root_);
  }

  // Takes the path without its extension, as the loaders do. The temporary stream closes at the
  // end of its statement, so the text is on disk before the root is set.
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root_ / (path + ".txt"), std::ios::binary) << text;
    engine::Resources::SetRoot(root_);
  }

  ParsedTable Parse(std::string_view text) { return D2TableMgr::LoadTableByText("Sample", text, 2, 3); }

  fs::path root_;
  engine::LogCapture log;
};

TEST_F(RefDataLoad, RowsBecomeRecordsNumberedByCounter) {
  RefDictionary<int, RefSample> table;
  // The blank line 4 is skipped, so the counter of the row on line 5 is 4.
  EXPECT_TRUE(D2TableMgr::LoadByTable(table, Parse("x\nIndex\tName\tPrice\n2\tB\t1.5k\n \n1\tA\t7\n")));
  EXPECT_EQ(KeysOf(table), (std::vector<int>{2, 1}));
  EXPECT_EQ(table.Find(2)->get()->Name, "B");
  EXPECT_EQ(table.Find(2)->get()->Price, 1500);
  EXPECT_EQ(table.Find(2)->get()->line, 3);
  EXPECT_EQ(table.Find(1)->get()->line, 4);
  // The pointer to the current row is cleared after the load, so it cannot dangle once the parsed
  // table is gone.
  EXPECT_EQ(RefBase::lineValue, nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RefDataLoad, IntKeysThatMeetReplaceAndBadKeysAreSkipped) {
  RefDictionary<int, RefSample> table;
  // As raw text, "1" and " 1" are different keys, so both rows leave the parser. Both then become
  // the int 1, and the later record replaces the earlier one.
  D2TableMgr::LoadByTable(table, Parse("x\nIndex\tName\tPrice\n1\tfirst\t1\n 1\tsecond\t1\nabc\tthird\t1\n\tfourth\t1\n"));
  EXPECT_EQ(KeysOf(table), (std::vector<int>{1}));
  EXPECT_EQ(table.Find(1)->get()->Name, "second");
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Count("表\"Tidewell.RefSample\"：第5行第Index列数据填写错误: abc"), 1u);
  EXPECT_EQ(log.Count("表\"Tidewell.RefSample\"：第6行第Index列数据填写错误: "), 1u);

  // Without a key column every row is skipped the same way.
  log.Clear();
  D2TableMgr::LoadByTable(table, Parse("x\nName\nfifth\tx\n"));
  // Key 1 is left from the first load, as LoadByTable adds to a table without emptying it.
  EXPECT_EQ(KeysOf(table), (std::vector<int>{1}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "表\"Tidewell.RefSample\"：第3行第Index列数据填写错误: ");
}

TEST_F(RefDataLoad, FailingRowsAreLoggedAndSkipped) {
  RefDictionary<int, RefSample> table;
  D2TableMgr::LoadByTable(table, Parse("x\nIndex\tName\tPrice\n1\tA\t1\n2\texplode\t1\n3\tC\t1\n"));
  EXPECT_EQ(KeysOf(table), (std::vector<int>{1, 3}));
  // The failed row still uses up its number, so the third row is 5 and not 4.
  EXPECT_EQ(table.Find(3)->get()->line, 5);
  EXPECT_EQ(RefBase::lineValue, nullptr);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "bad sample row");
  EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Error);
  // The name in this message comes from the record class, RefSample without its prefix and in
  // lower case, not from the name given to the parser. The kindsample messages below show the
  // same.
  EXPECT_EQ(log.Lines()[1].text, "sample表第4行解析错误 字段填写错误或是枚举不存在或是存在空行");
}

TEST_F(RefDataLoad, EnumAndTextKeys) {
  RefDictionary<SampleKind, RefKindSample> kinds;
  D2TableMgr::LoadByTable(
      kinds, D2TableMgr::LoadTableByText("Kind", "x\nType\tSeats\nslide\t2\nRocket\t9\n3\t1\n", 2, 3));
  // The text slide matches whatever its case and 3 is the value of Car. Rocket fails as a whole
  // row, whereas a bad int key logs a data-entry error.
  EXPECT_EQ(KeysOf(kinds), (std::vector<SampleKind>{SampleKind::Slide, SampleKind::Car}));
  EXPECT_EQ(kinds.Find(SampleKind::Slide)->get()->Seats, 2);
  EXPECT_TRUE(log.Contains("kindsample表第4行解析错误 字段填写错误或是枚举不存在或是存在空行"));

  log.Clear();
  // No key column: an enumeration or text key fails every row, logging the data-entry error too.
  kinds.Clear();
  D2TableMgr::LoadByTable(kinds, D2TableMgr::LoadTableByText("Kind", "x\nSeats\n2\n", 2, 3));
  EXPECT_TRUE(kinds.Empty());
  EXPECT_TRUE(log.Contains("kindsample表第3行解析错误 字段填写错误或是枚举不存在或是存在空行"));
  RefDictionary<std::string, RefNamed> named;
  D2TableMgr::LoadByTable(named, D2TableMgr::LoadTableByText("Named", "x\nId\tV\n a \t1\nb\t2\n", 2, 3));
  // Text keys are trimmed, so " a " is stored as a.
  EXPECT_EQ(KeysOf(named), (std::vector<std::string>{"a", "b"}));
  D2TableMgr::LoadByTable(named, D2TableMgr::LoadTableByText("Named", "x\nV\n1\n", 2, 3));
  EXPECT_TRUE(log.Contains("named表第3行解析错误 字段填写错误或是枚举不存在或是存在空行"));
}

TEST_F(RefDataLoad, MissingEnumColumnLogsEachRow) {
  struct Reader : RefSample {
    // Starts as Car so that None afterwards proves the getter's result was assigned.
    SampleKind read = SampleKind::Car;
    void LoadByLine(const TableRow& row, int rowLine) override {
      RefSample::LoadByLine(row, rowLine);
      read = GetEnum<SampleKind>("Kind");
    }
  };
  RefDictionary<int, Reader> readers;
  D2TableMgr::LoadByTable(readers, Parse("x\nIndex\n1\n2\n"));
  ASSERT_EQ(readers.Size(), 2u);
  EXPECT_EQ(readers.Find(1)->get()->read, SampleKind::None);
  // Name and Price are missing as well and log their own errors, so the count is taken per message
  // and not over the whole log.
  EXPECT_EQ(log.Count("第3行第Kind列数据填写错误: "), 1u);
  EXPECT_EQ(log.Count("第4行第Kind列数据填写错误: "), 1u);
}

TEST_F(RefDataLoad, LoadingAgainReplacesEqualKeysAndKeepsTheRest) {
  Write("Refdata/Sample", "x\nIndex\tName\n1\tA\n2\tB\n");
  RefDictionary<int, RefSample> table;
  BaseRefDataMgr::LoadTableNow(table, "Refdata/Sample");
  Write("Refdata/Sample", "x\nIndex\tName\n3\tC\n1\tA2\n");
  BaseRefDataMgr::LoadTableNow(table, "Refdata/Sample");
  // The second file lists 3 before 1, yet key 1 keeps its old place and 3 goes to the end: a
  // replacement does not move a key.
  EXPECT_EQ(KeysOf(table), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(table.Find(1)->get()->Name, "A2");
  EXPECT_EQ(BaseRefDataMgr::pendings, 0);
}

TEST_F(RefDataLoad, DefaultPathAndResourceName) {
  Write("refdata/sample", "x\nIndex\tName\n1\tA\nlone\n");
  RefDictionary<int, RefSample> table;
  // An empty path makes the loader derive refdata/sample from the record class.
  BaseRefDataMgr::LoadTableNow(table, "");
  EXPECT_EQ(KeysOf(table), (std::vector<int>{1}));
  // The table is named after its file.
  EXPECT_TRUE(log.Contains("这是一个空行,表:sample , 行:4"));
  // The routine-free load reads the bare name from the root.
  table.Clear();
  BaseRefDataMgr::LoadGeneric(table);
  EXPECT_TRUE(table.Empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed Load_RefData from sample"));
  Write("sample", "x\nIndex\tName\n1\tA\n");
  BaseRefDataMgr::LoadGeneric(table);
  EXPECT_EQ(table.Size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LoadTable:<sample> start ..."));
}

TEST_F(RefDataLoad, MissingTableIsReportedAndLeavesTheTableAsItWas) {
  engine::Resources::SetRoot(root_);
  RefDictionary<int, RefSample> table;
  // The planted record tells a table left alone from one that was emptied.
  table.Set(9, std::make_unique<RefSample>());
  BaseRefDataMgr::LoadTableNow(table, "Refdata/Nowhere");
  EXPECT_EQ(KeysOf(table), (std::vector<int>{9}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed Load_RefData from Refdata/Nowhere"));
  // The count has to come down after a failure too, or routines waiting for other loads would not
  // end.
  EXPECT_EQ(BaseRefDataMgr::pendings, 0);
}

TEST_F(RefDataLoad, AnyFailureOfARowIsLoggedAndTheLoadFinishes) {
  Write("Refdata/Sample", "x\nIndex\n1\n2\n");
  RefDictionary<int, RefThrowing> table;
  BaseRefDataMgr::LoadTableNow(table, "Refdata/Sample");
  // The exception from row 1 does not stop row 2.
  EXPECT_EQ(KeysOf(table), (std::vector<int>{2}));
  EXPECT_TRUE(log.Contains("unknown failure"));
  EXPECT_TRUE(log.Contains("throwing表第3行解析错误 字段填写错误或是枚举不存在或是存在空行"));
  EXPECT_EQ(BaseRefDataMgr::pendings, 0);
  EXPECT_EQ(RefBase::lineValue, nullptr);
}

TEST_F(RefDataLoad, MemoryFollowsTheTextAndAFailedLoadNamesTheTable) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the cap leaves";
#endif
  // A field line of 20,000 columns over 500 short rows: 40 KB of text.
  std::string wide = "x\nIndex";
  for (int i = 0; i < 20'000; ++i) wide += "\tc";
  wide += '\n';
  // The rows have two cells each. Storing one for each of the 20,000 columns would make 10 million
  // cells, which at just 8 bytes apiece is 80 MB, beyond the 64 MiB of headroom.
  for (int i = 1; i <= 500; ++i) wide += std::to_string(i) + "\tn\n";
  Write("Refdata/Wide", wide);
  // A field line of 2 million columns, whose names outgrow the cap.
  Write("Refdata/Huge", "x\nIndex" + std::string(2'000'000, '\t') + "\n1\t2\n");
  // Runs in the child process of EXPECT_EXIT, so neither the cap nor the exit touches the other
  // tests. Exit code 1 means the wide table did not load in full; 2 means the huge one was not
  // reported by name, changed the table or left the pending count above zero.
  const auto loadCapped = [this] {
    CapAddressSpace(std::size_t{64} << 20);
    RefDictionary<int, RefKeyOnly> table;
    BaseRefDataMgr::LoadTableNow(table, "Refdata/Wide");
    if (table.Size() != 500) std::_Exit(1);
    BaseRefDataMgr::LoadTableNow(table, "Refdata/Huge");
    const bool named = log.Contains(engine::LogLevel::Error, "LoadTable Refdata/Huge failed: std::bad_alloc");
    std::_Exit(named && table.Size() == 500 && BaseRefDataMgr::pendings == 0 ? 0 : 2);
  };
  EXPECT_EXIT(loadCapped(), ::testing::ExitedWithCode(0), "");
}

TEST_F(RefDataLoad, RoutineEndsInItsFirstStepOrWaitsForOtherLoads) {
  engine::Scene::Reset();
  engine::Time::Reset();
  engine::SceneObject::Create("CoDelegator").AddComponent<Pebblekit::CoDelegator>();
  Write("Refdata/Sample", "x\nIndex\tName\n1\tA\n");
  RefDictionary<int, RefSample> table;
  // The handle is false when the routine has already ended, here within the call that started it.
  EXPECT_FALSE(Pebblekit::CoDelegator::Coroutine(BaseRefDataMgr::Co_LoadGeneric(table, "Refdata/Sample")));
  EXPECT_EQ(table.Size(), 1u);

  // A missing table still counts as finished.
  RefDictionary<int, RefSample> missing;
  EXPECT_FALSE(Pebblekit::CoDelegator::Coroutine(BaseRefDataMgr::Co_LoadGeneric(missing, "Refdata/Gone")));
  EXPECT_EQ(BaseRefDataMgr::pendings, 0);

  // While another load is unfinished the routine waits frame by frame.
  engine::Player player;
  // Set by hand to imitate a load in progress. The routine looks at the count once a frame, so it
  // ends in the first step after the count drops to zero, not at the assignment.
  BaseRefDataMgr::pendings = 1;
  const engine::RoutineHandle waiting =
      Pebblekit::CoDelegator::Coroutine(BaseRefDataMgr::Co_LoadGeneric(table, "Refdata/Sample"));
  EXPECT_TRUE(waiting.IsRunning());
  player.Step(0.02f);
  player.Step(0.02f);
  EXPECT_TRUE(waiting.IsRunning());
  BaseRefDataMgr::pendings = 0;
  player.Step(0.02f);
  EXPECT_FALSE(waiting.IsRunning());
  SingletonRegistry::ResetAll();
  engine::Scene::Reset();
}

TEST_F(RefDataLoad, RegistryResetForgetsUnfinishedLoads) {
  Write("Refdata/Sample", "x\nIndex\n1\n");
  RefDictionary<int, RefSample> table;
  BaseRefDataMgr::LoadTableNow(table, "Refdata/Sample");
  // The finished load has already taken back its own count, so the 3 imitates loads that were
  // abandoned.
  BaseRefDataMgr::pendings = 3;
  SingletonRegistry::ResetAll();
  EXPECT_EQ(BaseRefDataMgr::pendings, 0);
}
