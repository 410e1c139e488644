/*
 * Checks the simulated consent service and Android bridge, whose answers come from
 * SimulatorSettings sections. A test sets a section, makes a call and, for consent, steps the
 * player, because completions arrive in a later frame and not inside the call. The consent status
 * is also stored in the data folder, so every test gets an emptied one. Bridge calls answer at
 * once, by return value or exception.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ConsentService.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SimulatorSettings.h"

using engine::ConsentService;
using engine::ConsentStatus;

class ServiceStandInsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("tidewell-standins-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::DataFolder::Set(folder_);
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  void TearDown() override {
    engine::StaticResets::ResetAll();
    std::filesystem::remove_all(folder_);
  }

  // Records the answer of a consent call.
  struct Answer {
    bool called = false;
    std::optional<std::string> error;
    // The callback holds a pointer to this Answer, which therefore has to stay where it is until
    // the call is answered. called is kept apart from error because a success passes no error and
    // would otherwise look like no answer.
    ConsentService::Completion Callback() {
      return [this](const std::optional<std::string>& e) {
        called = true;
        error = e;
      };
    }
  };

  std::filesystem::path folder_;
  engine::Player player;
};

TEST_F(ServiceStandInsTest, ConsentAnswersOnALaterFrameAfterUnscaledLatency) {
  engine::SimulatorSettings::SetSection("consent", {{"latencySeconds", 0.25}});
  Answer update;
  EXPECT_EQ(ConsentService::Status(), ConsentStatus::Unknown);
  ConsentService::RequestStatus({}, update.Callback());
  EXPECT_FALSE(update.called);
  // Frozen game time must not hold up the answer. The frames add 0.1, 0.2 and 0.3 unscaled
  // seconds, so the latency of 0.25 is passed in the third.
  engine::Time::SetClockRate(0.0f);
  player.Step(0.1f);
  player.Step(0.1f);
  EXPECT_FALSE(update.called);
  player.Step(0.1f);
  EXPECT_TRUE(update.called);
  EXPECT_FALSE(update.error);
  EXPECT_EQ(ConsentService::Status(), ConsentStatus::NotRequired);
}

TEST_F(ServiceStandInsTest, ConsentFormOnlyWhenRequiredAndStatusKeptAcrossRuns) {
  // Even with a latency of 0 the tests step one frame before reading the result.
  engine::SimulatorSettings::SetSection("consent", {{"statusAfterUpdate", "Required"}, {"latencySeconds", 0}});
  Answer update, form;
  ConsentService::RequestStatus({}, update.Callback());
  player.Step(0.1f);
  ASSERT_EQ(ConsentService::Status(), ConsentStatus::Required);
  // The status is Required, so the form is shown, counted and answered within the next frame,
  // which moves the status to Obtained.
  ConsentService::LoadAndShowConsentFormIfRequired(form.Callback());
  player.Step(0.1f);
  EXPECT_TRUE(form.called);
  EXPECT_EQ(ConsentService::FormsShown(), 1);
  EXPECT_EQ(ConsentService::Status(), ConsentStatus::Obtained);

  ConsentService::Reset();  // the next run reads the stored status
  engine::SimulatorSettings::SetSection("consent", {{"latencySeconds", 0}});
  // The new section names no status and nothing has been requested since the reset, so Obtained
  // can come only from the stored value.
  EXPECT_EQ(ConsentService::Status(), ConsentStatus::Obtained);
  Answer again;
  ConsentService::LoadAndShowConsentFormIfRequired(again.Callback());
  player.Step(0.1f);
  EXPECT_TRUE(again.called);
  // The completion still arrives when no form is needed; the count starts from zero after Reset.
  EXPECT_EQ(ConsentService::FormsShown(), 0);
}

TEST_F(ServiceStandInsTest, ConsentErrorsAndSilence) {
  engine::SimulatorSettings::SetSection("consent", {{"updateError", "offline"}, {"latencySeconds", 0}});
  Answer failed;
  ConsentService::RequestStatus({}, failed.Callback());
  player.Step(0.1f);
  EXPECT_EQ(failed.error, "offline");
  // A failed update reports its error and leaves the status as it was.
  EXPECT_EQ(ConsentService::Status(), ConsentStatus::Unknown);

  engine::SimulatorSettings::SetSection("consent", {{"neverAnswers", true}});
  Answer silent;
  ConsentService::RequestStatus({}, silent.Callback());
  // A hundred frames make ten seconds, with the callback still not called. Callers therefore need
  // a timeout of their own if they must go on.
  for (int i = 0; i < 100; ++i) player.Step(0.1f);
  EXPECT_FALSE(silent.called);
}

TEST_F(ServiceStandInsTest, InstallSourceAnswersFromSettingsAndMissingPluginsThrow) {
  using engine::AndroidBridge;
  // The call is repeated after each change of settings, which shows that the answer is read anew
  // and not cached.
  const auto call = [] {
    return AndroidBridge::CallStaticString(AndroidBridge::InstallSourceClass, "GetPackageInstallerName");
  };
  EXPECT_EQ(call(), "com.android.vending");
  engine::SimulatorSettings::SetSection("androidBridge", {{"installerPackageName", "com.other.store"}});
  EXPECT_EQ(call(), "com.other.store");
  // A null setting means that there is no installer name and gives nullopt, whereas leaving the
  // setting out gives the default checked first.
  engine::SimulatorSettings::SetSection("androidBridge", {{"installerPackageName", nullptr}});
  EXPECT_EQ(call(), std::nullopt);
  // An unknown method on a known class and an unknown class both throw, which keeps them apart
  // from the empty answer above.
  EXPECT_THROW(AndroidBridge::CallStaticString(AndroidBridge::InstallSourceClass, "Other"), engine::AndroidBridgeError);
  EXPECT_THROW(AndroidBridge::CallStaticString("com.nobody.Missing", "GetPackageInstallerName"),
               engine::AndroidBridgeError);
  // Listing a class as missing makes a call that worked before throw, to play a build without that
  // plugin.
  engine::SimulatorSettings::SetSection("androidBridge",
                                        {{"missingClasses", {std::string(AndroidBridge::InstallSourceClass)}}});
  EXPECT_THROW(call(), engine::AndroidBridgeError);

  AndroidBridge::CallStatic(AndroidBridge::RateClass, "ShowRate");
  // Calls are recorded as the class name, a dot and the method, with the newest last.
  EXPECT_EQ(AndroidBridge::Calls().back(), "com.aar.rate.RateUtils.ShowRate");
}
