/*
 * Runs the real tidewell executable as a child process and judges it from outside, by its exit
 * code, log, error output and saved preferences. Start forks and returns the child's pid, which a
 * test hands to Wait or WaitAtMost before it looks at the final files. Each test has its own
 * folder under the system's temporary directory, which may hold the game's data directly or a
 * subfolder for it. Tests that need a save from earlier start the game twice on the same folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <grp.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/core/AppVersion.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace fs = std::filesystem;

namespace {

// The user and group ID that the child takes on when it has to give up root.
constexpr uid_t kNobody = 65534;

// Runs the tidewell executable in a fresh data folder per test.
class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process ID keep test processes that run at the same time out of each
    // other's folders.
    dir = fs::temp_directory_path() / ("tidewell-e2e-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    // Clears what a crashed run with the same process ID may have left.
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Starts the game with the arguments after the data folder (the test's folder unless given); its output
  // goes to a file in the test's folder. Run as root, an unprivileged game runs as "nobody".
  pid_t Start(const std::vector<std::string>& extra, const fs::path& dataDir = {}, bool unprivileged = false) {
    fs::create_directories(dir);
    std::vector<std::string> args = {TIDEWELL_BINARY, "--data-dir", (dataDir.empty() ? dir : dataDir).string()};
    // Inserted right after the executable, so the extra arguments come before --data-dir.
    args.insert(args.begin() + 1, extra.begin(), extra.end());
    const pid_t pid = ::fork();
    if (pid == 0) {
      // Redirected in the child, so the test's own error output is untouched, and before the
      // change of user, while the file can still be created in root's folder.
      const std::string out = (dir / "stderr.txt").string();
      if (!std::freopen(out.c_str(), "w", stderr)) ::_exit(126);
      // The order matters: once setuid has given up root, the process may no longer change its
      // groups. The exit codes 125, 126 and 127 tell a failed set-up from the codes 0, 1 and 2
      // that the tests expect of the game.
      if (unprivileged && ::geteuid() == 0 &&
          (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        ::_exit(125);
      }
      // The pointers refer to the strings in args, which must stay unchanged until execv; execv
      // needs the null at the end.
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    return pid;
  }

  // The exit code, or -1 when the process did not exit normally.
  static int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A process ended by a signal has no exit code, so an unhandled SIGTERM shows as -1 and fails
    // a test that expects 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The exit code; -1 when the process did not exit normally or ran longer than the limit (it is then
  // killed).
  static int WaitAtMost(pid_t pid, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs, so the loop ends as soon as it has
    // stopped.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int Run(const std::vector<std::string>& extra) { return Wait(Start(extra)); }

  // Reads in binary mode, so that two saves can be compared byte for byte. A file that cannot be
  // opened gives an empty string.
  static std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string Stderr() const { return Bytes(dir / "stderr.txt"); }

  // The log of the game's data folder (the test's folder unless given), without the local time that
  // starts each line.
  std::vector<std::string> LogLines(const fs::path& dataDir = {}) const {
    // A log that does not exist yet gives no lines, which lets a test poll while the game is
    // starting.
    std::ifstream in((dataDir.empty() ? dir : dataDir) / "tidewell.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      // Cuts before the first "[" that follows a space: a time followed by "[info] Init End"
      // leaves "[info] Init End". A line without one is kept whole.
      const std::size_t text = line.find(" [");
      lines.push_back(text == std::string::npos ? line : line.substr(text + 1));
    }
    return lines;
  }

  // Compares whole lines, so a part of a line does not match.
  bool LogHas(const std::string& line, const fs::path& dataDir = {}) const {
    for (const std::string& l : LogLines(dataDir)) {
      if (l == line) return true;
    }
    return false;
  }

  // The lines of `wanted` found in the log, in the order they appear there.
  std::vector<std::string> InLogOrder(const std::vector<std::string>& wanted) const {
    std::vector<std::string> found;
    for (const std::string& line : LogLines()) {
      for (const std::string& w : wanted) {
        // A line logged twice is added twice, so comparing the result with the wanted list also
        // catches repeats.
        if (line == w) found.push_back(w);
      }
    }
    return found;
  }

  std::unique_ptr<engine::PrefStore> Prefs() const { return engine::PrefStore::OpenFile(dir / "prefs.db"); }

  fs::path dir;
};

// In the expected order. Lines are compared whole, so the space at the end of the last one counts.
const std::vector<std::string> kStartUpLines = {
    "[info] Init Start", "[info] Init End", "[info] RefDataMgr Init Start!!!", "[info] RefDataMgr Init End!!!",
    "[info] DataMgr ChangeStatus Idle=>Ready Idle=>Ready", "[info] BaseFactory SetData FactoryID 1 "};

TEST_F(HeadlessRunTest, RunsTheGameForItsSecondsAndSavesOnQuit) {
  ASSERT_EQ(Run({"--headless", "--seconds", "3"}), 0);
  // Fails on a missing, repeated or misplaced line alike.
  EXPECT_EQ(InLogOrder(kStartUpLines), kStartUpLines);
  EXPECT_TRUE(LogHas("[info] Tidewell.GameLaunch Quit"));
  EXPECT_TRUE(LogHas("[info] DataMgr SaveData"));
  const auto prefs = Prefs();
  EXPECT_EQ(prefs->GetString("Game_Version"), engine::AppVersion());
  // Written by the SDK bundle at start-up.
  EXPECT_TRUE(prefs->HasKey("ZKSDK_FIRST_TIME_KEY"));
}

TEST_F(HeadlessRunTest, ASecondRunKeepsTheStoredVersion) {
  ASSERT_EQ(Run({"--headless", "--seconds", "1"}), 0);
  {
    // The inner block closes this store before the second run opens the same file.
    auto prefs = Prefs();
    // A key of the test's own: it survives if the second run keeps the existing store instead of
    // starting a new one.
    prefs->SetString("Launch_Probe", "kept");
    ASSERT_TRUE(prefs->Save());
  }
  ASSERT_EQ(Run({"--headless", "--seconds", "1"}), 0);
  auto prefs = Prefs();
  EXPECT_EQ(prefs->GetString("Game_Version"), engine::AppVersion());
  EXPECT_EQ(prefs->GetString("Launch_Probe"), "kept");
}

TEST_F(HeadlessRunTest, ASecondRunCreditsTheTimeAwaySinceTheLastStop) {
  ASSERT_EQ(Run({"--headless", "--seconds", "1"}), 0);
  {
    auto prefs = Prefs();
    const std::int64_t last = std::stoll(prefs->GetString("Global_LastTime", "0"));
    // The default "0" makes a run that stored no time fail here.
    ASSERT_GT(last, 0);
    // As if the player had been away for 200 s more.
    prefs->SetString("Global_LastTime", std::to_string(last - 200));
    ASSERT_TRUE(prefs->Save());
  }
  ASSERT_EQ(Run({"--headless", "--seconds", "2"}), 0);
  std::int64_t away = -1;
  for (const std::string& line : LogLines()) {
    // The prefix "[info] passTime " is 16 characters long, so the number starts at 16. The last
    // such line wins, and -1 remains when there is none.
    if (line.rfind("[info] passTime ", 0) == 0) away = std::stoll(line.substr(16));
  }
  EXPECT_GE(away, 200);
  // Leaves up to 29 s for the real time between the two runs, on top of the 200 s.
  EXPECT_LT(away, 230);
}

TEST_F(HeadlessRunTest, AStopSignalEndsInAFlushedStore) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    // The second signal needs an empty folder, or the first round's log would end the wait below
    // at once.
    fs::remove_all(dir);
    const pid_t pid = Start({"--headless"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits for a line from the start-up, so that the signal meets a game with its data loaded;
    // the deadline keeps a game that hangs from blocking the loop.
    while (!LogHas("[info] RefDataMgr Init End!!!") && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(pid, signal);
    EXPECT_EQ(Wait(pid), 0);
    EXPECT_TRUE(LogHas("[info] Tidewell.GameLaunch Quit"));
    EXPECT_EQ(Prefs()->GetString("Game_Version"), engine::AppVersion());
  }
}

TEST_F(HeadlessRunTest, AStopSignalAtAnyMomentOfStartUpEndsInOrder) {
  // From the moment the game has made its data folder, through the start-up, to the running loop.
  for (const int delayMillis : {0, 5, 20, 60, 150, 300}) {
    SCOPED_TRACE(delayMillis);
    fs::remove_all(dir);
    // Start creates dir but not this subfolder, so its appearance shows that the game itself has
    // got that far.
    const fs::path data = dir / "data";
    const pid_t pid = Start({"--headless"}, data);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(data) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Of the delays, 5 is the one odd number and sends SIGINT; the others send SIGTERM.
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMillis));
    ::kill(pid, delayMillis % 2 == 0 ? SIGTERM : SIGINT);
    // A limit is needed here, as a signal lost during start-up would leave the game running
    // without end.
    EXPECT_EQ(WaitAtMost(pid, std::chrono::seconds(20)), 0);
    EXPECT_TRUE(LogHas("[info] Tidewell.GameLaunch Quit", data));
  }
}

TEST_F(HeadlessRunTest, BadNumbersAreRefusedWithTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {"--seconds", "nan"},        {"--seconds", "-1"},          {"--frame-time", "nan"},
      {"--frame-time", "1e-45"},   {"--frame-time", "0.0001"},   {"--frame-time", "0"},
      {"--frame-time", "1.5"},     {"--frame-time", "Infinity"}, {"--frame-time", "-0.01"},
  };
  for (const std::vector<std::string>& bad : cases) {
    SCOPED_TRACE(bad[0] + " " + bad[1]);
    std::vector<std::string> args = {"--headless", "--seconds", "2"};
    // Added after valid arguments, so for --seconds the bad value is the second one given.
    args.insert(args.end(), bad.begin(), bad.end());
    EXPECT_EQ(WaitAtMost(Start(args), std::chrono::seconds(20)), 2);
    EXPECT_NE(Stderr().find("Usage: tidewell"), std::string::npos);
    // The refusal has to come before a store is made. The folder is not cleared between cases, so
    // a store made by one would fail the later ones too.
    EXPECT_FALSE(fs::exists(dir / "prefs.db"));
  }
}

TEST_F(HeadlessRunTest, ASaveInAFolderTheGameMayNotWriteIsLeftAsItIsAndTheGameStops) {
  const fs::path data = dir / "data";
  ASSERT_EQ(Wait(Start({"--headless", "--seconds", "1"}, data)), 0);
  // Taken before the refused run, as the reference for the comparison below.
  const std::string save = Bytes(data / "prefs.db");
  const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Takes away the write bits alone, so the folder keeps its other permissions.
  fs::permissions(data, writable, std::filesystem::perm_options::remove);
  // Root is not held back by permission bits, so the game has to run as another user for the
  // refusal to happen. Without root the flag changes nothing, and the missing bits bind the owner
  // as well.
  const int code = Wait(Start({"--headless", "--seconds", "1"}, data, true));
  // Given back before the checks, so that TearDown can delete the folder's contents whatever they
  // find.
  fs::permissions(data, fs::perms::owner_write, std::filesystem::perm_options::add);

  EXPECT_EQ(code, 1);
  EXPECT_NE(Stderr().find("tidewell: may not write in the save folder " + data.string() + ": Permission denied"),
            std::string::npos)
      << Stderr();
  EXPECT_EQ(Bytes(data / "prefs.db"), save);
  // Also rules out that the game took the save for a damaged one and set a copy aside.
  for (const auto& entry : fs::directory_iterator(data)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.db.corrupt"));
  }
}

}  // namespace
