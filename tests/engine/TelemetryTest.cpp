/*
 * Sends events through the analytics, attribution and social services and checks them in the two
 * places they arrive: a file with one JSON object per line, and an in-memory recorder. The
 * services are static, so the file or recorder is set up before the calls and everything is reset
 * around each test. Text from the file is parsed again, which checks the escaping as well as the
 * values. The social service answers through callbacks and needs player.Step to deliver them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SimulatorSettings.h"
#include "engine/services/Telemetry.h"
#include "engine/services/TelemetryAnalytics.h"
#include "engine/services/TelemetryAttribution.h"
#include "engine/services/TelemetryFile.h"
#include "engine/services/TelemetryRecorder.h"
#include "engine/services/TelemetrySocial.h"

namespace fs = std::filesystem;

namespace {

class TelemetryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::StaticResets::ResetAll();
    engine::Log::SetStderrEnabled(false);
    dir = fs::temp_directory_path() / ("tidewell-telemetry-" + std::to_string(::getpid()));
    // Leftovers are removed first, so that counts of lines and files start from an empty folder.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    engine::StaticResets::ResetAll();
    fs::remove_all(dir);
  }
  // Splits at line feeds alone and reads in binary, so a raw line break inside an event would show
  // up as an extra line.
  std::vector<std::string> Lines(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path dir;
};

TEST_F(TelemetryTest, EveryEventIsOneParsableLineWhateverItsText) {
  const fs::path file = dir / "telemetry.jsonl";
  ASSERT_TRUE(engine::Telemetry::OpenFile(file));
  engine::Player player;
  player.Step(0.5f);
  // Holds a line break, quotes, a backslash, control characters and the bytes FF and FE, which
  // cannot occur in UTF-8. A strict JSON writer would refuse those two bytes.
  const std::string nasty = "line\nbreak \"quoted\" back\\slash \r\t\x01 bad utf8 \xff\xfe end";
  engine::AnalyticsService::DesignEvent(nasty);
  engine::AttributionService::Event("named", {{"key", nasty}});
  const auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  const auto first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first["service"], "analytics");
  EXPECT_EQ(first["kind"], "design");
  EXPECT_EQ(first["frame"], 1);
  EXPECT_DOUBLE_EQ(first["time"].get<double>(), 0.5);
  // The first ten characters are "line", the break and "break". The rest is left unchecked, so the
  // test does not fix what becomes of the invalid bytes.
  EXPECT_EQ(first["id"].get<std::string>().substr(0, 10), "line\nbreak");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["fields"]["key"].get<std::string>().substr(0, 4), "line");
}

TEST_F(TelemetryTest, FileStaysUnderItsCapByRotating) {
  // The cap is set before the file is opened. It holds for the current and the rotated file
  // separately, so the pair may take up to 4096 bytes.
  engine::SimulatorSettings::SetSection("telemetry", {{"maxBytes", 2048}});
  const fs::path file = dir / "telemetry.jsonl";
  ASSERT_TRUE(engine::Telemetry::OpenFile(file));
  for (int i = 0; i < 100; ++i) engine::AnalyticsService::DesignEvent("event_" + std::to_string(i));
  EXPECT_LE(fs::file_size(file), 2048u);
  const fs::path rotated = engine::TelemetryFile::RotatedPath(file);
  EXPECT_EQ(rotated.filename(), "telemetry.1.jsonl");
  ASSERT_TRUE(fs::exists(rotated));
  EXPECT_LE(fs::file_size(rotated), 2048u);
  const auto lines = Lines(file);
  ASSERT_FALSE(lines.empty());
  // The newest event has to be in the current file; rotation moves older ones away and must not
  // drop the one being written.
  EXPECT_EQ(nlohmann::json::parse(lines.back())["id"], "event_99");

  engine::LogCapture log;
  // This event alone is twice the cap, so rotating could not make room for it. A warning is logged
  // and the file stays within its limit.
  engine::AnalyticsService::DesignEvent(std::string(4096, 'x'));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "longer than the file cap"));
  EXPECT_LE(fs::file_size(file), 2048u);
}

TEST_F(TelemetryTest, RecorderKeepsOrderAndAttributionNeverRecordsItsSecrets) {
  engine::TelemetryRecorder recorder;
  engine::AttributionService::Initialize({"api-key-123", "secret-456", "app-789"});
  engine::AttributionService::AdRevenue({"Admob", "USD", 1.5, "SomeAdapter"});
  EXPECT_TRUE(engine::AttributionService::SetGlobalProperty("app version", "1.0", true));
  // The property already has a value, and with false the call is refused: it returns false and
  // "1.0" stays.
  EXPECT_FALSE(engine::AttributionService::SetGlobalProperty("app version", "2.0", false));
  EXPECT_EQ(engine::AttributionService::GlobalProperty("app version"), "1.0");
  engine::AnalyticsService::AdEvent(engine::AnalyticsAdAction::Show, engine::AnalyticsAdType::Banner, "Admob",
                                    "ad_Total_Banner_Showed");
  // Five calls that could record lead up to this, yet four events are expected. The ad event came
  // last and so has index 3.
  ASSERT_EQ(recorder.Events().size(), 4u);
  EXPECT_EQ(recorder.Ids("attribution", "ad_revenue"), (std::vector<std::string>{"Admob"}));
  EXPECT_EQ(recorder.Events()[3].fields["adType"], "banner");
  for (const auto& e : recorder.Events()) {
    // The complete output line is searched, not chosen fields, so a key that slipped into another
    // field would be found too.
    const std::string line = engine::TelemetryFile::ToLine(e);
    for (const char* secret : {"api-key-123", "secret-456", "app-789"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

TEST_F(TelemetryTest, SocialInitialisesLaterAndDeliversTheHideCallback) {
  engine::TelemetryRecorder recorder;
  engine::Player player;
  int inits = 0;
  std::vector<bool> shown;
  // Makes the coming attempt fail. The init callback still runs once, so callers have to ask
  // IsInitialized and cannot take the callback as success.
  engine::SocialService::ForceInitFailure();
  engine::SocialService::Initialize([&] { ++inits; }, [&](bool s) { shown.push_back(s); });
  player.Step(0.2f);
  EXPECT_EQ(inits, 1);
  EXPECT_FALSE(engine::SocialService::IsInitialized());
  // Sent while the service is not initialised; the last check shows that it is not recorded, even
  // after the second attempt succeeds.
  engine::SocialService::LogAppEvent("queued elsewhere", std::nullopt);
  engine::SocialService::Initialize([&] { ++inits; }, [&](bool s) { shown.push_back(s); });
  // The count has not moved yet, because the second callback waits for a frame as well.
  EXPECT_EQ(inits, 1);
  player.Step(0.2f);
  EXPECT_TRUE(engine::SocialService::IsInitialized());
  engine::SocialService::ActivateApp();
  engine::SocialService::SimulateGameShown(false);
  // The hide callback is not run inside the simulating call; it comes with the next Step, once and
  // with false.
  EXPECT_TRUE(shown.empty());
  player.Step(0.1f);
  EXPECT_EQ(shown, (std::vector<bool>{false}));
  // Two attempts were made, but one "initialize" event is recorded.
  EXPECT_EQ(recorder.Ids("social", "initialize").size(), 1u);
  EXPECT_EQ(recorder.Ids("social", "activate_app").size(), 1u);
  EXPECT_TRUE(recorder.Ids("social", "app_event").empty());
}

}  // namespace
