#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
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

// Runs the tidewell executable in a fresh data folder per test.
class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("tidewell-e2e-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Starts the game with the arguments after the data folder; its output goes to a file in the folder.
  pid_t Start(const std::vector<std::string>& extra) {
    fs::create_directories(dir);
    std::vector<std::string> args = {TIDEWELL_BINARY, "--data-dir", dir.string()};
    args.insert(args.begin() + 1, extra.begin(), extra.end());
    const pid_t pid = ::fork();
    if (pid == 0) {
      const std::string out = (dir / "stderr.txt").string();
      if (!std::freopen(out.c_str(), "w", stderr)) ::_exit(126);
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int Run(const std::vector<std::string>& extra) { return Wait(Start(extra)); }

  std::vector<std::string> LogLines() const {
    std::ifstream in(dir / "tidewell.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  bool LogHas(const std::string& line) const {
    for (const std::string& l : LogLines()) {
      if (l == line) return true;
    }
    return false;
  }

  // The lines of `wanted` found in the log, in the order they appear there.
  std::vector<std::string> InLogOrder(const std::vector<std::string>& wanted) const {
    std::vector<std::string> found;
    for (const std::string& line : LogLines()) {
      for (const std::string& w : wanted) {
        if (line == w) found.push_back(w);
      }
    }
    return found;
  }

  std::unique_ptr<engine::PrefStore> Prefs() const { return engine::PrefStore::OpenFile(dir / "prefs.db"); }

  fs::path dir;
};

const std::vector<std::string> kStartUpLines = {
    "[info] Init Start", "[info] Init End", "[info] RefDataMgr Init Start!!!", "[info] RefDataMgr Init End!!!",
    "[info] DataMgr ChangeStatus Idle=>Ready Idle=>Ready"};

TEST_F(HeadlessRunTest, RunsTheGameForItsSecondsAndSavesOnQuit) {
  ASSERT_EQ(Run({"--headless", "--seconds", "3"}), 0);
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
    auto prefs = Prefs();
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
    ASSERT_GT(last, 0);
    // As if the player had been away for 200 s more.
    prefs->SetString("Global_LastTime", std::to_string(last - 200));
    ASSERT_TRUE(prefs->Save());
  }
  ASSERT_EQ(Run({"--headless", "--seconds", "2"}), 0);
  std::int64_t away = -1;
  for (const std::string& line : LogLines()) {
    if (line.rfind("[info] passTime ", 0) == 0) away = std::stoll(line.substr(16));
  }
  EXPECT_GE(away, 200);
  EXPECT_LT(away, 230);
}

TEST_F(HeadlessRunTest, AStopSignalEndsInAFlushedStore) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    fs::remove_all(dir);
    const pid_t pid = Start({"--headless"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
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

}  // namespace
