#pragma once
// The settings window: the vibration switch and the language button (the sound and music buttons are
// hidden); it refreshes whenever a setting changes and opens the language picker.

#include "shell/events/AppEvents.h"
#include "ui/settings/SettingsArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

class SettingsWindow : public BaseWindowWrapper<SettingsWindow> {
 public:
  TQArt::SettingsArtWin* mSettingsArtWin = nullptr;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  // Each wired switch shows its On or Off image; the language label shows the current language.
  void Refresh();
  void OnCloseWin();
  void OnSettingChange(const LGEventSettingChange& e);
  void OnSound();
  void OnMusic();
  void OnVibration();
  void OnLanguage();
};
