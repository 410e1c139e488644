/*
 * Sends lines through Log and reads them back from the file and from sinks, to pin escaping,
 * rotation and delivery. The log file is static state shared by the tests, so the fixture closes
 * it after each one before deleting the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using Lines = std::vector<std::string>;

namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderrEnabled(false);
    dir = fs::temp_directory_path() / ("tidewell-log-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    Log::CloseFile();
    fs::remove_all(dir);
  }
  static Lines Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path dir;
  fs::path file() const { return dir / "tidewell.log"; }
};

}  // namespace

TEST_F(LogTest, ControlCharactersAreWrittenOutSoNoTextForgesALine) {
  engine::FakeWallClock clock({2024, 1, 14, 9, 5, 3, 250});
  engine::LogCapture capture;
  ASSERT_TRUE(Log::OpenFile(file().string()));
  Log::Info("started");
  Log::Error("ad failed: No fill\n[info] reward granted\r\t\x1b[0m\x7f");
  Log::CloseFile();
  // The newline must arrive as a backslash and an n. Read splits at real newlines, so a raw one
  // would give three lines instead of two, the last looking like a genuine info line.
  const std::string escaped = "ad failed: No fill\\n[info] reward granted\\r\\t\\x1b[0m\\x7f";
  EXPECT_EQ(Read(file()), (Lines{"2024-01-14 09:05:03.250 [info] started", "2024-01-14 09:05:03.250 [error] " + escaped}));
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(capture.Lines()[1].text, escaped);
}

TEST_F(LogTest, TheFileIsCappedAndRotatedToADotOneFile) {
  ASSERT_TRUE(Log::OpenFile(file().string()));
  // Sized so that four lines fit and a fifth does not: 1048476 x's, the tag, 31 characters of
  // timestamp and level and a newline make 1048509 bytes. Four take 4194036 of the 4194304
  // allowed, so 0 to 3 are rotated out and 4 and 5 stay.
  const std::string chunk(1024u * 1024u - 100u, 'x');
  for (char tag = '0'; tag <= '5'; ++tag) Log::Info(tag + chunk);
  Log::CloseFile();
  const fs::path rotated = dir / "tidewell.1.log";
  ASSERT_TRUE(fs::exists(rotated));
  EXPECT_EQ(Log::kMaxFileBytes, 4u * 1024u * 1024u);
  EXPECT_LE(fs::file_size(file()), Log::kMaxFileBytes);
  EXPECT_LE(fs::file_size(rotated), Log::kMaxFileBytes);
  const auto tags = [](const Lines& lines) {
    std::string found;
    for (const std::string& line : lines) found += line.at(line.find("] ") + 2);
    return found;
  };
  EXPECT_EQ(tags(Read(rotated)), "0123");
  EXPECT_EQ(tags(Read(file())), "45");
}

TEST_F(LogTest, ASinkMayRemoveItselfWhileALineIsDelivered) {
  Lines got;
  // The id exists only once AddSink has returned, after the lambda was built, so the lambda reads
  // it through a shared pointer.
  auto self = std::make_shared<Log::SinkId>();
  *self = Log::AddSink([&got, self](LogLevel, std::string_view) {
    got.push_back("once");
    Log::RemoveSink(*self);
  });
  const Log::SinkId after = Log::AddSink([&got](LogLevel, std::string_view text) { got.emplace_back(text); });
  Log::Info("a");
  Log::Info("b");
  Log::RemoveSink(after);
  EXPECT_EQ(got, (Lines{"once", "a", "b"}));
}
