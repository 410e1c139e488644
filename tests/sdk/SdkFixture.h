/*
 * Builds a separate small world for each test and takes it down again, so that tests can run the
 * bundle without a device or services. SetUp makes the folders, resets the engine's statics,
 * installs the store and the telemetry and writes an empty settings asset; a derived fixture calls
 * it before its own steps. A test then writes files, creates scene objects and moves time on with
 * Frames(). It reads the outcome from the public log, telemetry and Prefs(). TearDown resets the
 * statics while those members still exist, because the bundle holds a pointer to one of them.
 */
#pragma once
// A clean bundle for each test: temporary asset root and data folder, in-memory preferences, an empty
// scene, a fixed clock (1 March 2025, 10:00 UTC), captured log lines and recorded telemetry.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/player/Player.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/ImmediateGui.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ConsentService.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SimulatorSettings.h"
#include "sdk/bootstrap/ZKCoDelegator.h"
#include "sdk/bootstrap/ZKSDKBundleBehaviour.h"
#include "sdk/consent/ConsentMgr.h"
#include "sdk/log/ZKLog.h"
#include "sdk/minutes/ZKSDKTime.h"
#include "sdk/settings/SDKBundle.h"

// Every design event id and named event the bundle sent.
class RecordingTelemetry : public Kestrel::BundleTelemetry {
 public:
  void TrackCustomEvent(std::string_view eventName, std::span<const Kestrel::EventPart> parts) override {
    std::string id(eventName);
    // Joins the name and its parts with colons: "level" with 1 and 2 is recorded as "level:1:2".
    for (const Kestrel::EventPart& part : parts) id += ":" + part.Text();
    designEvents.push_back(id);
  }
  void TrackCustomEvent(std::string_view eventName, const Kestrel::EventProperties*) override {
    // Goes into the same list as the events with parts, but the properties are not recorded, so a
    // test can check the name alone.
    designEvents.emplace_back(eventName);
  }
  void TrackFaceBookCustomEvent(std::string_view eventName, const Kestrel::EventProperties*) override {
    socialEvents.emplace_back(eventName);
  }
  // Dropped on purpose of the signature alone: nothing is recorded, so a test cannot see these
  // events here.
  void TrackFirebaseCustomEvent(std::string_view, const Kestrel::EventProperties*) override {}
  void TrackSingularCustomEvent(std::string_view eventName, const Kestrel::EventProperties*) override {
    attributionEvents.emplace_back(eventName);
  }

  std::vector<std::string> designEvents;
  std::vector<std::string> socialEvents;
  std::vector<std::string> attributionEvents;
};

class SdkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id and the test name keep test processes that run side by side out of each
    // other's files.
    root_ = fs::temp_directory_path() / ("tidewell-sdk-" + std::to_string(::getpid()) + "-" + name);
    // A run that ended early may have left a folder of the same name, and its files would count as
    // settings or overrides.
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets" / "SDKBundle");
    fs::create_directories(root_ / "data");
    engine::Log::SetStderrEnabled(false);
    engine::Log::SetEnabled(true);
    engine::DataFolder::Set(root_ / "data");
    engine::StaticResets::ResetAll();
    // The store and the telemetry are installed after the reset above, so the reset cannot undo
    // them.
    engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
    // Passes the address of a member, which stays valid through TearDown because the fixture is
    // destroyed later.
    SDKBundle::SetTelemetry(&telemetry);
    WriteSettings("{}");
  }

  void TearDown() override {
    engine::StaticResets::ResetAll();
    std::filesystem::remove_all(root_);
  }

  // The bundle's statics as the next run of the app finds them; the settings and the store stay.
  static void ResetBundle() {
    using namespace Kestrel::Bundles::Internal;
    ZKLog::Reset();
    SDKBundle::Reset();
    ZKSDKBundleBehaviour::Reset();
    ZKSDKTime::Reset();
    ZKCoDelegator::Reset();
    GDPR::ConsentMgr::Reset();
  }

  // Runs n frames of frameTime seconds each; the default of 0.1 makes ten frames a second.
  void Frames(int n, float frameTime = 0.1f) {
    for (int i = 0; i < n; ++i) player.Step(frameTime);
  }

  void WriteSettings(const std::string& json) { WriteFile(root_ / "assets" / "SDKBundle" / "Settings.json", json); }
  void RemoveSettings() { std::filesystem::remove(root_ / "assets" / "SDKBundle" / "Settings.json"); }
  void WriteDataFile(const std::string& name, const std::string& text) { WriteFile(root_ / "data" / name, text); }

  static engine::PrefStore& Prefs() { return engine::PrefStore::Current(); }

  // Members are built before SetUp and destroyed after TearDown, in reverse order: the player goes
  // first and the log capture last.
  engine::LogCapture log;
  RecordingTelemetry telemetry;
  engine::FakeWallClock clock{engine::DateTime{2025, 3, 1, 10}};
  engine::Player player;

 private:
  void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the asset root is set again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    engine::Resources::SetRoot(root_ / "assets");
  }

  std::filesystem::path root_;
};
