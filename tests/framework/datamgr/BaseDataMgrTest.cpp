/*
 * Tests the manager that holds the player's settings and the game status. Settings become readable
 * after Init, are written to the store as soon as they change, and are announced by an event
 * carrying only the store key. Status changes go onto a stack, and a callback reports the main
 * status before and after together with the new sub status. The fixture records both streams, so
 * tests can compare them in order. Sound, music and haptic calls pass through the same settings
 * before they reach the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/StaticResets.h"
#include "engine/haptics/Haptics.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/Scene.h"
#include "framework/FrameworkTest.h"
#include "framework/datamgr/BaseDataMgr.h"
#include "framework/sound/SoundMgr.h"
#include "support/AssetRoot.h"

namespace {

using Pebblekit::GameMainStatus;
using Pebblekit::GameStatusData;
using Pebblekit::GameSubStatus;

// Carries the store key of the setting that changed but not its new value, so a listener has to
// ask the manager for that.
class SettingChanged : public GameEvent {
 public:
  explicit SettingChanged(std::string settingType) : mSettingType(std::move(settingType)) {}
  std::string mSettingType;
};

// The manager base takes the derived class itself and the event type it is to broadcast, which has
// to be constructible from a key.
class TestDataMgr : public Pebblekit::BaseDataMgr<TestDataMgr, SettingChanged> {};

class BaseDataMgrTest : public FrameworkTest {
 protected:
  BaseDataMgrTest() {
    Pebblekit::EventManager::AddListener<SettingChanged>(
        engine::Delegate<void(const SettingChanged&)>([this](const SettingChanged& e) { changes.push_back(e.mSettingType); }));
    mgr = &engine::SceneObject::Create("DataMgr").AddComponent<TestDataMgr>();
    mgr->ActGameStatusChange.Add([this](const GameStatusData& data) { statuses.push_back(data); });
  }
  ~BaseDataMgrTest() override { engine::StaticResets::ResetAll(); }

  TestDataMgr* mgr = nullptr;
  std::vector<std::string> changes;
  std::vector<GameStatusData> statuses;
};

TEST_F(BaseDataMgrTest, AFreshInstallHasEverythingOnAndTogglesWriteAtOnceAndBroadcastTheKey) {
  mgr->Init("Tidewell");
  EXPECT_TRUE(engine::Haptics::IsInitialised());
  EXPECT_TRUE(mgr->mSound());
  EXPECT_TRUE(mgr->mMusic());
  EXPECT_TRUE(mgr->mVibration());
  EXPECT_EQ(mgr->mLaungue(), "English");

  mgr->ToggleSound();
  EXPECT_FALSE(mgr->mSound());
  // The fallback of -1 tells a missing key apart from a stored 0, so this proves the toggle really
  // wrote.
  EXPECT_EQ(Store().GetInt("Global_Sound", -1), 0);
  mgr->ToggleSound();
  EXPECT_EQ(Store().GetInt("Global_Sound", -1), 1);
  mgr->ToggleMusic();
  mgr->ToggleVibration();
  EXPECT_EQ(Store().GetInt("Global_Music", -1), 0);
  EXPECT_EQ(Store().GetInt("Global_Vibration", -1), 0);
  // Sound was toggled off and on again, so its key appears twice: every toggle announces itself,
  // even one that restores the earlier state.
  EXPECT_EQ(changes, (std::vector<std::string>{"Global_Sound", "Global_Sound", "Global_Music", "Global_Vibration"}));
}

TEST_F(BaseDataMgrTest, TheChosenLanguageIsStoredHandedToTheLibraryAndSurvivesARestart) {
  engine::Localization::SetEnabledLanguages({"English", "German", "French"});
  mgr->Init("Tidewell");
  mgr->SetLaungue("German");
  EXPECT_EQ(mgr->mLaungue(), "German");
  // The key is part of the saved data, spelling included. Changing it would cut players off from
  // the language they had stored.
  EXPECT_EQ(Store().GetString("Global_Lauguage"), "German");
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "German");
  EXPECT_EQ(changes, std::vector<std::string>{"Global_Lauguage"});

  // A restart: new statics and a new manager over the same store.
  engine::Scene::Reset();
  // The store is the one thing not reset, so German can only come back from there. The enabled
  // languages must be listed again before Init, since Init hands the stored choice to the library.
  engine::Localization::Reset();
  Pebblekit::CfgPublicData::Reset();
  engine::Localization::SetEnabledLanguages({"English", "German", "French"});
  auto& again = engine::SceneObject::Create("DataMgr").AddComponent<TestDataMgr>();
  again.Init("Tidewell");
  EXPECT_EQ(again.mLaungue(), "German");
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "German");
}

TEST_F(BaseDataMgrTest, ALanguageThatIsNotEnabledIsRefusedWithAWarning) {
  engine::Localization::SetEnabledLanguages({"English", "German"});
  mgr->Init("Tidewell");
  engine::LogCapture log;
  // The check comes before any effect: a refused language leaves the store without a key, the
  // library on English and the listeners uncalled.
  mgr->SetLaungue("Klingon");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Klingon"));
  EXPECT_EQ(mgr->mLaungue(), "English");
  EXPECT_FALSE(Store().HasKey("Global_Lauguage"));
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
  EXPECT_TRUE(changes.empty());
}

TEST_F(BaseDataMgrTest, StatusChangesLogTheirLineAndRaiseTheCallback) {
  engine::LogCapture log;
  mgr->ChangeStatus(GameSubStatus::Idle);
  EXPECT_TRUE(statuses.empty()) << "an empty stack reads as Idle";
  EXPECT_TRUE(log.Lines().empty());

  mgr->ChangeStatus(GameSubStatus::Ready);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log.Lines()[0].text, "DataMgr ChangeStatus Idle=>Ready Idle=>Ready");
  // The fields run old main status, new main status, new sub status. The old sub status appears
  // only in the log line.
  EXPECT_EQ(statuses, (std::vector<GameStatusData>{{GameMainStatus::Idle, GameMainStatus::Ready, GameSubStatus::Ready}}));

  mgr->ChangeStatus(GameSubStatus::Continue);
  mgr->ChangeStatus(GameSubStatus::Continue);
  // The line gives the main status change first and the sub status change second. Continue shows
  // the difference, because its main status is Running.
  EXPECT_EQ(log.Lines().back().text, "DataMgr ChangeStatus Ready=>Running Ready=>Continue");
  EXPECT_EQ(statuses.size(), 2u) << "the same status twice changes once";
  EXPECT_EQ(mgr->mStatus(), GameMainStatus::Running);
  EXPECT_EQ(mgr->mSubStatus(), GameSubStatus::Continue);
}

TEST_F(BaseDataMgrTest, TheStackHoldsTwentyAndPopsOneLevelAtATime) {
  const GameSubStatus cycle[] = {GameSubStatus::Ready, GameSubStatus::Running, GameSubStatus::Pause};
  // The last index is 20, and 20 % 3 = 2 gives Pause. The entry before it was Running, so dropping
  // just the oldest entry would make the pop below return to Running. Getting Ready instead shows
  // that the full stack was emptied before the twenty-first status went in.
  for (int i = 0; i < 21; ++i) mgr->ChangeStatus(cycle[i % 3]);
  EXPECT_EQ(mgr->mSubStatus(), GameSubStatus::Pause);
  mgr->PopStatus();
  EXPECT_EQ(mgr->mSubStatus(), GameSubStatus::Ready) << "one entry was left; popping it goes back to Ready";
  EXPECT_EQ(statuses.back(), (GameStatusData{GameMainStatus::Pause, GameMainStatus::Ready, GameSubStatus::Ready}));

  mgr->ChangeStatus(GameSubStatus::Pause);
  statuses.clear();
  mgr->PopStatus();
  EXPECT_EQ(mgr->mSubStatus(), GameSubStatus::Ready);
  EXPECT_EQ(mgr->mStatus(), GameMainStatus::Ready);
  EXPECT_EQ(statuses, (std::vector<GameStatusData>{{GameMainStatus::Pause, GameMainStatus::Ready, GameSubStatus::Ready}}));
  // Popping at Ready lands on Ready again but still raises the callback, so the count goes from
  // one to two. ChangeStatus, by contrast, stays silent when the status is the same.
  mgr->PopStatus();
  EXPECT_EQ(mgr->mSubStatus(), GameSubStatus::Ready);
  EXPECT_EQ(statuses.size(), 2u);
}

TEST_F(BaseDataMgrTest, SubStatusesMapToTheFirstMainStatusSharingABit) {
  // Several sub statuses fold into one main status: Continue counts as Running, and both endings
  // count as End.
  const std::pair<GameSubStatus, GameMainStatus> cases[] = {
      {GameSubStatus::Idle, GameMainStatus::Idle},         {GameSubStatus::Ready, GameMainStatus::Ready},
      {GameSubStatus::Running, GameMainStatus::Running},   {GameSubStatus::Continue, GameMainStatus::Running},
      {GameSubStatus::Pause, GameMainStatus::Pause},       {GameSubStatus::EndSuccess, GameMainStatus::End},
      {GameSubStatus::EndFail, GameMainStatus::End},
  };
  for (const auto& [sub, main] : cases) EXPECT_EQ(Pebblekit::GameStatusExtension::ToGameStatus(sub), main);
}

TEST_F(BaseDataMgrTest, PlaybackAndHapticsFollowTheirSettingsAndUseTheProjectFolder) {
  testsupport::AssetRoot assets("datamgr");
  assets.Write("Tidewell/Sound/Click.wav", "RIFF");
  assets.Write("Tidewell/RefTextures/Icons.atlas", R"({"sprites": [{"name": "Coin", "color": "#FFFFFF"}]})");
  engine::SceneObject::Create("Sound").AddComponent<Pebblekit::SoundMgr>();
  mgr->Init("Tidewell");
  EXPECT_EQ(mgr->ProjectResPath("UI"), "Tidewell/UI");
  // The atlas lies in the project folder, so only the project lookup finds Coin; the plain one
  // does not look there.
  ASSERT_TRUE(mgr->ProjectRefTexture("Coin"));
  EXPECT_EQ(mgr->ProjectRefTexture("Coin")->name, "Coin");
  EXPECT_FALSE(mgr->RefTexture("Coin"));

  // One impact and one sound are requested while everything is on. The same kinds of request, and
  // the music, come again after the toggles and must leave no trace, so each log ends with a
  // single entry.
  mgr->LightImpact();
  mgr->PlaySound("Sound/Click");
  mgr->ToggleVibration();
  mgr->ToggleSound();
  mgr->ToggleMusic();
  mgr->HeavyImpact();
  mgr->PlaySound("Sound/Click");
  mgr->PlayMusic("Sound/Click");
  EXPECT_EQ(engine::Haptics::Requests(), std::vector<engine::HapticPreset>{engine::HapticPreset::LightImpact});
  ASSERT_EQ(engine::AudioLog::Requests().size(), 1u);
  // The caller's path has no project folder and no file extension; the manager puts the folder in
  // front.
  EXPECT_EQ(engine::AudioLog::Requests()[0].clip, "Tidewell/Sound/Click");
  EXPECT_EQ(engine::AudioLog::Requests()[0].kind, engine::AudioRequestKind::PlayOneShot);
}

TEST_F(BaseDataMgrTest, SettingsBeforeInitReadOffWithAnErrorAndClearDataEmptiesTheStore) {
  engine::LogCapture log;
  // Before Init a setting reads as off, although a fresh install reads as on afterwards. That
  // keeps MediumImpact from reaching the haptics, and the error names the setting that was asked
  // for.
  EXPECT_FALSE(mgr->mSound());
  mgr->MediumImpact();
  EXPECT_TRUE(engine::Haptics::Requests().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DataMgr setting Global_Vibration used before Init"));

  mgr->Init("Tidewell");
  mgr->ToggleMusic();
  // This key belongs to no setting. ClearData removes it too, so anything else kept in the store
  // is lost along with the settings.
  Store().SetInt("Other", 3);
  mgr->ClearData();
  EXPECT_FALSE(Store().HasKey("Global_Music"));
  EXPECT_FALSE(Store().HasKey("Other"));
}

}  // namespace
