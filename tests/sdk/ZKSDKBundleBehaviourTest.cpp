/*
 * Runs the bundle's bootstrap component through its start-up and checks the order of its steps,
 * its faults, its singleton rule, the install source, the log level, the frame rate label and the
 * resume call. The real services are replaced by callbacks that append a word to calls, so the
 * order of start-up can be compared as a list. Boot() creates the object and wakes it, which runs
 * the start-up at once; Frames() then lets the parts that wait for a frame go on. Services have to
 * be installed before Boot(), since the bootstrap calls them while it wakes.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "SdkFixture.h"
#include "engine/core/TypeName.h"
#include "engine/render/ImmediateGui.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"

using namespace Kestrel::Bundles::Internal;

class ZKSDKBundleBehaviourTest : public SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    // Consent is already obtained and answers without delay, so a test does not have to play
    // through a consent form.
    engine::SimulatorSettings::SetSection("consent", {{"status", "Obtained"}, {"latencySeconds", 0}});
    InstallServices();
  }

  void InstallServices() {
    BundleServices services;
    // The callbacks capture this and write to the fixture's list, so they may run only while the
    // fixture exists.
    services.initializeAnalytics = [this](const SDKBundleSettings&) { calls.push_back("analytics"); };
    services.instantiateGameAnalytics = [this] { calls.push_back("game analytics"); };
    services.onApplicationResume = [this] { calls.push_back("resume"); };
    services.startAdLayer = [this] { calls.push_back("ads"); };
    ZKSDKBundleBehaviour::SetServices(std::move(services));
  }

  // The reference is of use after a successful start. A bootstrap that comes second removes its
  // own object, and the callers that expect this ignore the result.
  ZKSDKBundleBehaviour& Boot(engine::SceneObject* parent = nullptr, ZKLogLevel level = ZKLogLevel::DEBUG) {
    engine::SceneObject& object = engine::SceneObject::Create("ZKSDKBundle", parent);
    object.SetActive(false);  // the level is set on the scene object before it wakes
    ZKSDKBundleBehaviour& bootstrap = object.AddComponent<ZKSDKBundleBehaviour>();
    bootstrap.zkLogLevel = level;
    object.SetActive(true);
    return bootstrap;
  }

  // Decides what the simulated Android side answers when asked for the installer; call it before
  // Boot(), which does the lookup.
  void InstallSource(nlohmann::json section) { engine::SimulatorSettings::SetSection("androidBridge", std::move(section)); }

  std::vector<std::string> calls;
};

TEST_F(ZKSDKBundleBehaviourTest, WakesInOrderWithStoredConsentAndAStoreInstall) {
  ZKSDKBundleBehaviour& bootstrap = Boot();
  // All three steps are done before the first frame has run.
  EXPECT_EQ(calls, (std::vector<std::string>{"analytics", "ads", "game analytics"}));
  EXPECT_EQ(ZKSDKBundleBehaviour::Live(), &bootstrap);
  EXPECT_TRUE(ZKSDKBundleBehaviour::IsCheckKey());
  // The two helpers sit on the bootstrap's own object, so they are kept across scene loads
  // together with it.
  EXPECT_EQ(bootstrap.GetComponent<ZKCoDelegator>(), &ZKCoDelegator::Instance());
  EXPECT_EQ(bootstrap.GetComponent<ZKSDKTime>(), &ZKSDKTime::Instance());
  EXPECT_TRUE(engine::Scene::IsKeptAcrossLoads(bootstrap.sceneObject()));

  std::vector<std::string> bundleLines;
  for (const engine::LogLine& line : log.Lines()) {
    // rfind with position 0 tests for a prefix. The prefix is 24 characters long with its leading
    // and trailing blank, so substr(24) leaves the bare message.
    if (line.text.rfind(" SDKBundle/ZKSDKBundle: ", 0) == 0) bundleLines.push_back(line.text.substr(24));
  }
  EXPECT_EQ(bundleLines, (std::vector<std::string>{"Initializing Analytics", "Initializing GDPR", "Initializing Ads",
                                                   "Install Source_com.android.vending"}));
  Frames(1);
  // The minute counter sends its first events at its first frame and not while the bootstrap
  // wakes.
  EXPECT_EQ(telemetry.designEvents, (std::vector<std::string>{"minutes_thousand:0", "minutes:0"}));
  Frames(5);
  EXPECT_EQ(calls.size(), 3u);  // the consent completion starts nothing more
}

TEST_F(ZKSDKBundleBehaviourTest, TheTwoStartUpFaultsThrowAndStartNothing) {
  engine::SceneObject& parent = engine::SceneObject::Create("Parent");
  // The settings are valid here, so the parent alone is at fault. The fault does not reach the
  // caller; it shows as an error line, and the test goes on.
  Boot(&parent);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ZKSDKBundle prefab HAS to be at the ROOT level!"));
  // Now the object is at the root and the missing asset is the fault.
  RemoveSettings();
  Boot();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find ZKSDKBundle Settings file."));

  // Some frames pass first, so that a step put off to a later frame would show up in the checks
  // below.
  Frames(3);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(ZKSDKBundleBehaviour::Live(), nullptr);
  EXPECT_EQ(engine::Scene::FindComponent<ZKSDKTime>(), nullptr);
  EXPECT_EQ(engine::ConsentService::UpdateCount(), 0);
  EXPECT_TRUE(telemetry.designEvents.empty());
  EXPECT_FALSE(Prefs().HasKey("ZKSDK_COUNT_MINUTE_KEY"));
}

TEST_F(ZKSDKBundleBehaviourTest, ALaterBootstrapRemovesItsOwnObjectAndTheFirstOutlivesSceneLoads) {
  ZKSDKBundleBehaviour& first = Boot();
  // The second bootstrap is created while the new scene loads, as happens when a scene contains
  // the object again.
  engine::Scene::Load("Second", [&] { Boot(); });
  Frames(2);
  EXPECT_EQ(ZKSDKBundleBehaviour::Live(), &first);
  EXPECT_EQ(engine::Scene::FindComponents<ZKSDKBundleBehaviour>().size(), 1u);
  EXPECT_EQ(engine::Scene::FindComponents<ZKSDKTime>().size(), 1u);
  // Still one call of each kind, and one consent update below: the second bootstrap went away
  // before it started anything.
  EXPECT_EQ(calls, (std::vector<std::string>{"analytics", "ads", "game analytics"}));
  EXPECT_EQ(engine::ConsentService::UpdateCount(), 1);
}

TEST_F(ZKSDKBundleBehaviourTest, OnlyAStoreInstallerSetsTheCheckKey) {
  struct Case {
    const char* name;
    nlohmann::json bridge;
    bool store;
    bool error;
  };
  // The name is matched as a part of the text and with its case: "x.com.android.vending.y" counts
  // as the store, capitals do not. Another store is a normal answer without an error, while a null
  // name or a missing class is a failed lookup. Both leave the key false.
  const Case cases[] = {
      {"store", {{"installerPackageName", "com.android.vending"}}, true, false},
      {"contains store", {{"installerPackageName", "x.com.android.vending.y"}}, true, false},
      {"other store", {{"installerPackageName", "com.other.market"}}, false, false},
      {"different case", {{"installerPackageName", "COM.ANDROID.VENDING"}}, false, false},
      {"null name", {{"installerPackageName", nullptr}}, false, true},
      {"no plug-in", {{"missingClasses", {std::string(ZKSDKBundleBehaviour::RoutinesClassPath)}}}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is a fresh start: the old objects go first, then the statics. Telemetry and
    // services are installed again after the reset and before Boot().
    engine::Scene::Reset();
    ResetBundle();
    SDKBundle::SetTelemetry(&telemetry);
    InstallServices();
    calls.clear();
    log.Clear();
    InstallSource(c.bridge);
    Boot();
    EXPECT_EQ(ZKSDKBundleBehaviour::IsCheckKey(), c.store);
    // Game analytics depends on the check key, so it starts once for the store and not at all
    // otherwise.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "game analytics"), c.store ? 1 : 0);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Install source lookup failed"), c.error);
  }
}

TEST_F(ZKSDKBundleBehaviourTest, WarningLevelHidesTheBundlesInfoLinesAndKeepsItsErrors) {
  engine::Log::SetEnabled(false);  // the game switched the logger off; the bundle switches it on
  Boot(nullptr, ZKLogLevel::WARNING);
  EXPECT_TRUE(engine::Log::IsEnabled());
  // Neither an info line nor a warning of the bundle appears during a normal start at this level.
  EXPECT_FALSE(log.Contains(" SDKBundle/"));
  // Five parts are one more than allowed, which is an easy way to make the bundle log an error.
  SDKBundle::TrackCustomEvent("e", {1, 2, 3, 4, 5});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, " SDKBundle/Event Error"));
}

TEST_F(ZKSDKBundleBehaviourTest, ThePrefabCarriesTheBootstrapAndItsLogLevel) {
  // From here on both the prefab and the settings come from the shipped assets, also for the
  // second half of the test.
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  const auto shipped = engine::Template::Load("SDKBundle/ZKSDKBundle");
  ASSERT_TRUE(shipped);
  engine::Instantiate(*shipped);
  ASSERT_NE(ZKSDKBundleBehaviour::Live(), nullptr);
  // An info line is visible, so the level stored in the prefab lets info through.
  EXPECT_TRUE(log.Contains(" SDKBundle/ZKSDKBundle: Initializing GDPR"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "ZKSDKBundle"));

  engine::Scene::Reset();
  ResetBundle();
  InstallServices();
  calls.clear();
  log.Clear();
  // The field is called "ZKLogLevel" in the template and zkLogLevel in the class, and its value is
  // given by name. Parsing a small template here tests that mapping without changing the shipped
  // prefab.
  const auto quiet = engine::Template::Parse(
      R"({"components": [{"type": "Kestrel.Bundles.Internal.ZKSDKBundleBehaviour",
                           "fields": {"ZKLogLevel": "WARNING"}}]})",
      "Test/QuietBundle");
  ASSERT_TRUE(quiet);
  engine::Instantiate(*quiet);
  EXPECT_EQ(ZKSDKBundleBehaviour::Live()->zkLogLevel, ZKLogLevel::WARNING);
  // The quieter level hides the lines but not the work: all three services have started.
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_FALSE(log.Contains(" SDKBundle/"));
}

TEST_F(ZKSDKBundleBehaviourTest, ResumeReachesAnalyticsAndAPauseStartDoesNothing) {
  Boot();
  calls.clear();
  // Going into the pause calls nothing; the callback belongs to the way back.
  player.SetPaused(true);
  EXPECT_TRUE(calls.empty());
  player.SetPaused(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"resume"}));
}

// With enableFPS the label is drawn on every frame at (40, 0, 200, 100), 30 bold green, empty until the
// first half second ends; without it nothing is counted or drawn.
TEST_F(ZKSDKBundleBehaviourTest, FrameRateLabelOnlyWithItsSwitch) {
  ZKSDKBundleBehaviour& off = Boot();
  // Eight frames of 0.125 are a full second, well past the half second after which a label would
  // have its text.
  for (int i = 0; i < 8; ++i) {
    Frames(1, 0.125f);
    EXPECT_TRUE(engine::ImmediateGui::Labels().empty());
  }
  EXPECT_EQ(off.FpsText(), "");

  engine::Scene::Reset();
  ZKSDKBundleBehaviour::Reset();
  WriteSettings(R"({"enableFPS": true})");
  ZKSDKBundleBehaviour& on = Boot();
  // Runs one frame at a time and collects the label drawn in it, checking place and style on the
  // way. A frame without a label is reported and skipped, because labels[0] would be out of range.
  const auto texts = [&](int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      Frames(1, 0.125f);
      const auto& labels = engine::ImmediateGui::Labels();
      EXPECT_EQ(labels.size(), 1u);
      if (labels.empty()) continue;
      EXPECT_EQ(labels[0].rect, (engine::GuiRect{40, 0, 200, 100}));
      EXPECT_EQ(labels[0].style.fontSize, 30);
      EXPECT_TRUE(labels[0].style.bold);
      EXPECT_EQ(labels[0].style.textColor, (engine::Color{0, 1, 0, 1}));
      seen.push_back(labels[0].text);
    }
    return seen;
  };
  // Four frames of 0.125 make exactly 0.5 seconds, so the fourth shows the first result: 4 / 0.5 =
  // 8 frames a second, or 125 ms each. The fifth frame begins the next half second and keeps the
  // text.
  EXPECT_EQ(texts(5), (std::vector<std::string>{"", "", "", "FPS: 8.00 (125.00 ms)", "FPS: 8.00 (125.00 ms)"}));
  EXPECT_EQ(on.FpsText(), "FPS: 8.00 (125.00 ms)");
}

TEST_F(ZKSDKBundleBehaviourTest, AttributionKeyAndSecretNeverReachTheLog) {
  WriteSettings(R"({"SingularAPIkey": "", "SingularSecretkey": ""})");
  // The key comes from the file and the secret from the environment. The number 12 has the wrong
  // type for the secret, which forces a warning about that very field.
  WriteDataFile(std::string(SDKBundleSettings::OVERRIDE_FILE_NAME),
                R"({"SingularAPIkey": "key-7f3a9", "SingularSecretkey": 12})");
  ::setenv(SDKBundleSettings::ATTRIBUTION_SECRET_VARIABLE, "secret-c41d2", 1);
  BundleServices services;
  std::string keySeen, secretSeen;
  // Reading both values inside the callback shows that they are ready by the time analytics
  // starts. The locals are captured by reference and filled during Boot().
  services.initializeAnalytics = [&](const SDKBundleSettings&) {
    keySeen = SDKBundle::GetSingularAPIKey();
    secretSeen = SDKBundle::GetSingularSecretkey();
  };
  ZKSDKBundleBehaviour::SetServices(std::move(services));
  Boot();
  Frames(10);
  ::unsetenv(SDKBundleSettings::ATTRIBUTION_SECRET_VARIABLE);
  EXPECT_EQ(keySeen, "key-7f3a9");
  EXPECT_EQ(secretSeen, "secret-c41d2");
  // The warning may name the field, but the loop below makes sure that no line contains a value.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SingularSecretkey"));
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_EQ(line.text.find("key-7f3a9"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("secret-c41d2"), std::string::npos) << line.text;
  }
}

TEST_F(ZKSDKBundleBehaviourTest, SingletonFindsOrMakesItsObjectAndASecondOneRemovesItself) {
  // No object carries the component yet, so Instance() creates one and names it after the type.
  // The next call returns the same one.
  ZKCoDelegator& made = ZKCoDelegator::Instance();
  EXPECT_EQ(made.sceneObject().name(), engine::TypeName<ZKCoDelegator>());
  EXPECT_EQ(&ZKCoDelegator::Instance(), &made);
  engine::SceneObject& other = engine::SceneObject::Create("Other");
  other.AddComponent<ZKCoDelegator>();
  // The whole scene object goes, not just the extra component, so anything else on it would go
  // too.
  EXPECT_TRUE(other.IsDestroyed());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has instance destory " + engine::TypeName<ZKCoDelegator>()));

  made.sceneObject().Destroy();
  // Once its object is destroyed, the old instance is not handed out again.
  EXPECT_NE(&ZKCoDelegator::Instance(), &made);
}
