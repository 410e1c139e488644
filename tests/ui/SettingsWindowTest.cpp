/*
 * Runs the settings window and the language picker on the shipped assets, by tapping their buttons
 * and reading what the art records show. A DataMgr on its own scene object holds the settings; a
 * tap changes them there, which writes the preference store and updates the open windows. The
 * fixture's fresh in-memory store makes each test start from the default settings. Opening and
 * closing run over frames, so the tests step ten of them before they go on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedWindowFixture.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Text.h"
#include "shell/DataMgr.h"
#include "ui/settings/LanguagesWindow.h"
#include "ui/settings/SettingsWindow.h"

namespace {

// A missing part counts as not shown, so a false result alone does not prove that the part exists.
// Only the object's own flag is read, not those of its parents.
bool Shown(const engine::Component* part) { return part && part->sceneObject().IsActiveSelf(); }

}  // namespace

class SettingsWindowTest : public ShippedWindowTest {
 protected:
  // The base setup swaps in the fresh preference store, so it has to run before DataMgr is
  // initialised.
  void SetUp() override {
    ShippedWindowTest::SetUp();
    UseProjectFolder();
    data_ = &engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>();
    data_->Init("Tidewell");
  }

  SettingsWindow& OpenSettings() {
    SettingsWindow::OpenWindow();
    // Ten frames of 0.05 s give the opening half a second to finish before anything is tapped.
    Frames(10);
    SettingsWindow* settings = SettingsWindow::Instance();
    // ASSERT_* needs a function that returns void, so the checks here are EXPECT_*.
    EXPECT_NE(settings, nullptr);
    EXPECT_TRUE(settings->hasOpen);
    return *settings;
  }

  static void Tap(const engine::Component& part) {
    // A failed ASSERT ends only this helper; the calling test runs on.
    ASSERT_TRUE(engine::PointerRouter::TapObject(part.sceneObject())) << part.name();
  }

  const TQArt::SettingsArtWin& Art() const { return *SettingsWindow::Instance()->mSettingsArtWin; }
  static std::string Label(const engine::Button& button) {
    const engine::Text* text = button.sceneObject().FindComponentBelow<engine::Text>(true);
    return text ? text->text() : "";
  }

  DataMgr* data_ = nullptr;
};

TEST_F(SettingsWindowTest, OpensWithSoundAndMusicHiddenAndTheVibrationSwitchAsStored) {
  // Switches vibration from its default of on to off before the window opens, so the window must
  // read the stored value to show the right picture.
  data_->ToggleVibration();
  SettingsWindow& settings = OpenSettings();
  const TQArt::SettingsArtWin& art = *settings.mSettingsArtWin;
  EXPECT_FALSE(Shown(art.mBtnSound.Get()));
  EXPECT_FALSE(Shown(art.mBtnMusic.Get()));
  EXPECT_TRUE(Shown(art.mBtnVibration.Get()));
  EXPECT_FALSE(Shown(art.mImgVibrationOn.Get()));
  EXPECT_TRUE(Shown(art.mImgVibrationOff.Get()));
  EXPECT_EQ(art.mTxtLanguage->text(), "English");

  Tap(*art.mBtnVibration);
  EXPECT_TRUE(data_->mVibration());
  EXPECT_TRUE(Shown(art.mImgVibrationOn.Get()));
  EXPECT_FALSE(Shown(art.mImgVibrationOff.Get()));
  // With -1 as the fallback, a key that was not written cannot be taken for a stored 0 or 1.
  EXPECT_EQ(engine::PrefStore::Current().GetInt("Global_Vibration", -1), 1);

  Tap(*art.mBtnClose);
  Frames(10);
  EXPECT_FALSE(settings.hasOpen);
  // Closed, it no longer follows the setting.
  data_->ToggleVibration();
  // The setting is off again by now, yet the picture for on stays, because the closed window has
  // stopped listening.
  EXPECT_TRUE(Shown(art.mImgVibrationOn.Get()));
}

TEST_F(SettingsWindowTest, ThePickerListsTheEnabledLanguagesAndHidesTheSpareButtons) {
  // Set before the picker opens, which fills its buttons from this list.
  engine::Localization::SetEnabledLanguages({"English", "Deutsch", "简体中文"});
  OpenSettings();
  Tap(*Art().mBtnLanguage);
  Frames(10);
  LanguagesWindow* picker = LanguagesWindow::Instance();
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(picker->hasOpen);
  ASSERT_EQ(picker->mBtns.size(), 9u);
  std::vector<std::string> names;
  // Hidden buttons become "-", so one comparison checks the order of the names and the six spare
  // buttons, nine less three languages.
  for (const auto& button : picker->mBtns) names.push_back(Shown(button.Get()) ? Label(*button) : "-");
  EXPECT_EQ(names, (std::vector<std::string>{"English", "Deutsch", "简体中文", "-", "-", "-", "-", "-", "-"}));
}

TEST_F(SettingsWindowTest, ChoosingALanguageClosesThePickerAndSwitchesTheOpenWindowsLive) {
  engine::LogCapture log;
  SettingsWindow& settings = OpenSettings();
  const engine::Text& title = *settings.sceneObject().Find("Panel/txtTitle")->GetComponent<engine::Text>();
  EXPECT_EQ(title.text(), "Settings");
  Tap(*Art().mBtnLanguage);
  Frames(10);
  LanguagesWindow& picker = *LanguagesWindow::Instance();

  // The second button, index 1, is the one for 简体中文 in the shipped language order.
  Tap(*picker.mBtns[1]);
  // No frame is stepped after the tap: the picker closes, the choice is stored and the texts
  // change within the tap itself.
  EXPECT_FALSE(picker.hasOpen);
  EXPECT_EQ(data_->mLaungue(), "简体中文");
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "简体中文");
  EXPECT_EQ(engine::PrefStore::Current().GetString("Global_Lauguage", ""), "简体中文");
  EXPECT_EQ(Art().mTxtLanguage->text(), "简体中文");
  EXPECT_EQ(title.text(), "设置");
  EXPECT_TRUE(settings.hasOpen);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "settingChange:Global_Lauguage"));
}

TEST_F(SettingsWindowTest, AClickPastTheLanguagesOnlyClosesThePicker) {
  OpenSettings();
  LanguagesWindow::OpenWindow();
  Frames(10);
  LanguagesWindow& picker = *LanguagesWindow::Instance();
  // The nine buttons have the indices 0 to 8, so 9 is the first past the end; 42 lies far beyond
  // it and -1 before the start.
  for (const int index : {9, 42, -1}) {
    picker.OnClickLang(index);
    EXPECT_FALSE(picker.hasOpen) << index;
    EXPECT_EQ(data_->mLaungue(), "English") << index;
    // Each index needs an open picker, so it is opened again for the next round.
    LanguagesWindow::OpenWindow();
    Frames(10);
  }
}

// A record with only its close button: every other part is skipped.
TEST_F(SettingsWindowTest, AnArtRecordWithOnlyTheCloseButtonOpensAndCloses) {
  // Instance() gives the window before it is opened, so the parts can be taken away before the
  // opening makes use of them.
  SettingsWindow* settings = SettingsWindow::Instance();
  ASSERT_NE(settings, nullptr);
  TQArt::SettingsArtWin& art = *settings->mSettingsArtWin;
  const engine::Ref<engine::Button> close = art.mBtnClose;
  for (engine::Ref<engine::Button>* button : {&art.mBtnSound, &art.mBtnMusic, &art.mBtnVibration, &art.mBtnLanguage}) {
    button->Reset();
  }
  for (engine::Ref<engine::Image>* image : {&art.mImgSoundOn, &art.mImgSoundOff, &art.mImgMusicOn, &art.mImgMusicOff,
                                            &art.mImgVibrationOn, &art.mImgVibrationOff}) {
    image->Reset();
  }
  art.mTxtLanguage.Reset();
  engine::LogCapture log;
  SettingsWindow::OpenWindow();
  Frames(10);
  // Makes the open window react to a changed setting while it has no vibration pictures to switch.
  data_->ToggleVibration();
  ASSERT_TRUE(settings->hasOpen);
  Tap(*close);
  Frames(10);
  EXPECT_FALSE(settings->hasOpen);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}
