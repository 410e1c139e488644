/*
 * Checks the bundle's logger on top of the engine's: the fixed line format, the filter by level,
 * and how the bundle can switch the shared engine logger off and on. Each test starts from a reset
 * ZKLog with the engine logger enabled, and reads the result through a LogCapture.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sdk/log/ZKLog.h"

using Kestrel::Bundles::Internal::ZKLog;
using Kestrel::Bundles::Internal::ZKLogLevel;

class ZKLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::Log::SetEnabled(true);
    // Puts the logger back to its state before Initialize(), which the last test depends on.
    ZKLog::Reset();
  }
};

TEST_F(ZKLogTest, FormatHasLeadingBlankTagAndColon) {
  EXPECT_EQ(ZKLog::Format("ZKSDKBundle", "Initializing GDPR"), " SDKBundle/ZKSDKBundle: Initializing GDPR");
}

TEST_F(ZKLogTest, LevelsFilterInfoAndWarningButNeverErrors) {
  struct Case {
    ZKLogLevel level;
    bool info;
    bool warning;
  };
  for (const Case c : {Case{ZKLogLevel::ERROR, false, false}, Case{ZKLogLevel::WARNING, false, true},
                       Case{ZKLogLevel::DEBUG, true, true}}) {
    // A new capture for each level, so lines let through at one level are not found at the next.
    engine::LogCapture log;
    ZKLog::Initialize(c.level);
    ZKLog::Log("T", "info");
    ZKLog::LogW("T", "warn");
    ZKLog::LogE("T", "error");
    SCOPED_TRACE(engine::EnumName(c.level));
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, " SDKBundle/T: info"), c.info);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, " SDKBundle/T: warn"), c.warning);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, " SDKBundle/T: error"));
  }
}

TEST_F(ZKLogTest, BeforeInitializeOnlyErrorsAndInitializeSwitchesTheEngineLoggerBackOn) {
  engine::LogCapture log;
  ZKLog::Log("T", "early info");
  ZKLog::LogE("T", "early error");
  EXPECT_FALSE(log.Contains("early info"));
  EXPECT_TRUE(log.Contains("early error"));

  // This switches off the engine's logger as a whole: even an error the game writes itself,
  // without ZKLog, is lost until Initialize() runs.
  ZKLog::DisableLogs();
  EXPECT_FALSE(ZKLog::IsLogsEnabled());
  engine::Log::Error("game line while off");
  EXPECT_FALSE(log.Contains("game line while off"));

  ZKLog::Initialize(ZKLogLevel::DEBUG);
  EXPECT_TRUE(ZKLog::IsLogsEnabled());
  engine::Log::Info("game line after");
  EXPECT_TRUE(log.Contains("game line after"));
}
