/*
 * Shows the settings held by DataMgr and passes clicks back to it. A click on a switch only asks
 * DataMgr to toggle; the images and the label are redrawn by Refresh, which runs before each
 * opening and on every LGEventSettingChange heard while the window is open. InitMsg and ClearMsg
 * must name the same set of handlers, or one would stay attached after closing.
 */
#include "ui/settings/SettingsWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "shell/DataMgr.h"
#include "ui/settings/LanguagesWindow.h"

namespace {

const engine::ComponentRegistrar<SettingsWindow> registerSettingsWindow;

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (engine::Image* found = image.Get()) found->sceneObject().SetActive(shown);
}

// The switch's On image shows while the setting is on, its Off image while it is off.
void ShowSwitch(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& on,
                const engine::Ref<engine::Image>& off, bool isOn) {
  // A switch without its button counts as absent, so its two images keep the state the template
  // gave them.
  if (!button) return;
  SetShown(on, isOn);
  SetShown(off, !isOn);
}

void Hide(const engine::Ref<engine::Button>& button) {
  if (engine::Button* found = button.Get()) found->sceneObject().SetActive(false);
}

void Listen(const engine::Ref<engine::Button>& button, SettingsWindow* window, void (SettingsWindow::*handler)()) {
  // Unlisten passes the same window and handler pair to Remove, so both calls must be written
  // alike.
  if (engine::Button* found = button.Get()) found->onClick.Add({window, handler});
}

void Unlisten(const engine::Ref<engine::Button>& button, SettingsWindow* window,
              void (SettingsWindow::*handler)()) {
  if (engine::Button* found = button.Get()) found->onClick.Remove({window, handler});
}

}  // namespace

void SettingsWindow::InitCtrl() {
  mSettingsArtWin = GetComponent<TQArt::SettingsArtWin>();
  if (!mSettingsArtWin) return;
  // InitCtrl runs once per window, and nothing in this class shows these two buttons again.
  // Refresh still sets their images and InitMsg still attaches their clicks.
  Hide(mSettingsArtWin->mBtnSound);
  Hide(mSettingsArtWin->mBtnMusic);
}

void SettingsWindow::OnPreOpen() {
  BaseWindow::OnPreOpen();
  // DoOpen calls this before it activates the object, so the window appears with current values
  // already in place.
  Refresh();
}

void SettingsWindow::Refresh() {
  const TQArt::SettingsArtWin* art = mSettingsArtWin;
  if (!art) return;
  const DataMgr* data = DataMgr::Instance();
  if (!data) {
    engine::Log::Error("SettingsWindow Refresh: the scene has no DataMgr");
    return;
  }
  ShowSwitch(art->mBtnSound, art->mImgSoundOn, art->mImgSoundOff, data->mSound());
  ShowSwitch(art->mBtnMusic, art->mImgMusicOn, art->mImgMusicOff, data->mMusic());
  ShowSwitch(art->mBtnVibration, art->mImgVibrationOn, art->mImgVibrationOff, data->mVibration());
  if (art->mTxtLanguage) {
    const std::string language = data->mLaungue();
    engine::Log::Info("Refresh Lang Show " + language);
    Util::SetText(art->mTxtLanguage, language);
  }
}

void SettingsWindow::InitMsg() {
  if (!mSettingsArtWin) return;
  Listen(mSettingsArtWin->mBtnClose, this, &SettingsWindow::OnCloseWin);
  // Listening stops as soon as closing starts; a setting changed while the window is closed is
  // picked up by the Refresh in OnPreOpen.
  Pebblekit::EventManager::AddListener(this, &SettingsWindow::OnSettingChange);
  Listen(mSettingsArtWin->mBtnSound, this, &SettingsWindow::OnSound);
  Listen(mSettingsArtWin->mBtnMusic, this, &SettingsWindow::OnMusic);
  Listen(mSettingsArtWin->mBtnVibration, this, &SettingsWindow::OnVibration);
  Listen(mSettingsArtWin->mBtnLanguage, this, &SettingsWindow::OnLanguage);
}

void SettingsWindow::ClearMsg() {
  if (!mSettingsArtWin) return;
  Unlisten(mSettingsArtWin->mBtnClose, this, &SettingsWindow::OnCloseWin);
  Pebblekit::EventManager::RemoveListener(this, &SettingsWindow::OnSettingChange);
  Unlisten(mSettingsArtWin->mBtnSound, this, &SettingsWindow::OnSound);
  Unlisten(mSettingsArtWin->mBtnMusic, this, &SettingsWindow::OnMusic);
  Unlisten(mSettingsArtWin->mBtnVibration, this, &SettingsWindow::OnVibration);
  Unlisten(mSettingsArtWin->mBtnLanguage, this, &SettingsWindow::OnLanguage);
}

void SettingsWindow::OnCloseWin() { CloseWindow(); }

void SettingsWindow::OnSettingChange(const LGEventSettingChange& e) {
  engine::Log::Info("settingChange:" + e.mSettingType);
  Refresh();
}

void SettingsWindow::OnSound() {
  // No image changes here: the new state becomes visible when a setting change event leads to
  // Refresh.
  if (DataMgr* data = DataMgr::Instance()) data->ToggleSound();
}

void SettingsWindow::OnMusic() {
  if (DataMgr* data = DataMgr::Instance()) data->ToggleMusic();
}

void SettingsWindow::OnVibration() {
  if (DataMgr* data = DataMgr::Instance()) data->ToggleVibration();
}

void SettingsWindow::OnLanguage() {
  engine::Log::Info("OnLang");
  // This window is not closed here. It closes by itself only if both windows have the same nonzero
  // group in their WindowInfo.
  LanguagesWindow::OpenWindow();
}
