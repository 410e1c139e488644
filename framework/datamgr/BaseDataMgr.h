#pragma once
// The base of the game's data manager (a scene-component singleton, T the derived manager itself): the
// player's sound, music, vibration and language settings as preference keys, haptic presets gated by the
// vibration setting, the project's resource folder with path and sprite lookups, sound and music gated by
// their settings, and a stack of game statuses (at most 20 deep) with a change callback.
//
// SettingChangeEvent is the game's bus payload for a changed setting, built from the setting's key name.
// The settings exist from Init on; reading or toggling one earlier logs an error and reads off.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Sprites.h"
#include "framework/datamgr/GameStatus.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/BoolCfgKey.h"
#include "framework/prefs/StringCfgKey.h"
#include "framework/singleton/TQSingletonBehaviour.h"
#include "framework/sound/SoundMgr.h"

namespace Pebblekit {

template <typename T, typename SettingChangeEvent>
class BaseDataMgr : public TQSingletonBehaviour<T> {
  static_assert(std::is_base_of_v<GameEvent, SettingChangeEvent> &&
                    std::is_constructible_v<SettingChangeEvent, std::string>,
                "the setting-change payload is a GameEvent made from the key name");

 public:
  static constexpr std::size_t MAX_STATUS_DEPTH = 20;

  BaseDataMgr() { _mSubGameStatuses.reserve(MAX_STATUS_DEPTH + 1); }

  std::unique_ptr<BoolCfgKey> mKeySound;
  std::unique_ptr<BoolCfgKey> mKeyMusic;
  std::unique_ptr<BoolCfgKey> mKeyVibration;
  std::unique_ptr<StringCfgKey> mKeyLanguage;
  std::string mProjectShortName;
  engine::Event<const GameStatusData&> ActGameStatusChange;

  bool mSound() const { return Setting(mKeySound, "Global_Sound"); }
  bool mMusic() const { return Setting(mKeyMusic, "Global_Music"); }
  bool mVibration() const { return Setting(mKeyVibration, "Global_Vibration"); }
  std::string mLaungue() const {
    if (mKeyLanguage) return mKeyLanguage->Val();
    NotInitialised("Global_Lauguage");
    return {};
  }
  // Hands the language to the localisation library, then stores it and broadcasts the setting change. A
  // language the library refuses (not enabled) is neither stored nor broadcast.
  void SetLaungue(const std::string& language) {
    if (!mKeyLanguage) return NotInitialised("Global_Lauguage");
    if (!engine::Localization::SetCurrentLanguage(language)) return;
    mKeyLanguage->SetVal(language);
    EventManager::Broadcast(SettingChangeEvent(mKeyLanguage->Key()));
  }
  GameMainStatus mStatus() const { return _mGameStatus; }
  // The top of the stack; Idle when it is empty.
  GameSubStatus mSubStatus() const {
    return _mSubGameStatuses.empty() ? GameSubStatus::Idle : _mSubGameStatuses.back();
  }

  // Readies the haptics, keeps the project folder name and makes the four setting keys, each reading its
  // stored value; the language defaults to the localisation library's current language.
  virtual void Init(std::string resDir) {
    engine::Haptics::Init();
    mProjectShortName = std::move(resDir);
    mKeySound = std::make_unique<BoolCfgKey>("Global_Sound", true);
    mKeyMusic = std::make_unique<BoolCfgKey>("Global_Music", true);
    mKeyVibration = std::make_unique<BoolCfgKey>("Global_Vibration", true);
    mKeyLanguage = std::make_unique<StringCfgKey>("Global_Lauguage", engine::Localization::CurrentLanguage());
  }

  void ToggleSound() { Toggle(mKeySound, "Global_Sound"); }
  void ToggleMusic() { Toggle(mKeyMusic, "Global_Music"); }
  void ToggleVibration() { Toggle(mKeyVibration, "Global_Vibration"); }

  std::string ProjectResPath(std::string_view path) const { return mProjectShortName + "/" + std::string(path); }
  const engine::Sprite* ProjectRefTexture(std::string_view iconStr) const {
    return engine::Sprites::Find(ProjectResPath("RefTextures/" + std::string(iconStr)));
  }
  const engine::Sprite* RefTexture(std::string_view iconStr) const {
    return engine::Sprites::Find("RefTextures/" + std::string(iconStr));
  }

  void PlaySound(std::string_view name) {
    if (!mSound()) return;
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlaySound(ProjectResPath(name));
  }
  void PlayMusic(std::string_view name) {
    if (!mMusic()) return;
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayMusic(ProjectResPath(name));
  }
  void PlayVibrate(engine::HapticPreset preset) {
    if (mVibration()) engine::Haptics::Play(preset);
  }
  void LightImpact() { PlayVibrate(engine::HapticPreset::LightImpact); }
  void MediumImpact() { PlayVibrate(engine::HapticPreset::MediumImpact); }
  void HeavyImpact() { PlayVibrate(engine::HapticPreset::HeavyImpact); }

  // Pushes the sub status (unless it is already on top), logs the change and raises ActGameStatusChange.
  // Past 20 entries the stack restarts with just the new one.
  void ChangeStatus(GameSubStatus subStatus) {
    const GameSubStatus oldSub = mSubStatus();
    if (subStatus == oldSub) return;
    const GameMainStatus newMain = GameStatusExtension::ToGameStatus(subStatus);
    engine::Log::Info(engine::Culture::Format("DataMgr ChangeStatus {0}=>{1} {2}=>{3}", engine::EnumName(_mGameStatus),
                                              engine::EnumName(newMain), engine::EnumName(oldSub),
                                              engine::EnumName(subStatus)));
    const GameMainStatus oldMain = _mGameStatus;
    _mGameStatus = newMain;
    _mSubGameStatuses.push_back(subStatus);
    if (_mSubGameStatuses.size() > MAX_STATUS_DEPTH) {
      _mSubGameStatuses.clear();
      _mSubGameStatuses.push_back(subStatus);
    }
    ActGameStatusChange.Invoke(GameStatusData(oldMain, newMain, subStatus));
  }

  // Returns to the status below the current one; from the last one, to Ready.
  void PopStatus() {
    if (!_mSubGameStatuses.empty()) _mSubGameStatuses.pop_back();
    if (_mSubGameStatuses.empty()) {
      ChangeStatus(GameSubStatus::Ready);
      return;
    }
    const GameSubStatus top = _mSubGameStatuses.back();
    const GameMainStatus oldMain = _mGameStatus;
    _mGameStatus = GameStatusExtension::ToGameStatus(top);
    ActGameStatusChange.Invoke(GameStatusData(oldMain, _mGameStatus, top));
  }

  // Deletes every entry of the preference store.
  virtual void ClearData() { engine::PrefStore::Current().DeleteAll(); }
  virtual void LogicUpdate() {}

 protected:
  GameMainStatus _mGameStatus = GameMainStatus::Idle;
  // Newest at the back.
  std::vector<GameSubStatus> _mSubGameStatuses;

 private:
  static void NotInitialised(std::string_view key) {
    engine::Log::Error("DataMgr setting " + std::string(key) + " used before Init");
  }
  static bool Setting(const std::unique_ptr<BoolCfgKey>& key, std::string_view name) {
    if (key) return key->Val();
    NotInitialised(name);
    return false;
  }
  void Toggle(const std::unique_ptr<BoolCfgKey>& key, std::string_view name) {
    if (!key) return NotInitialised(name);
    key->SetVal(!key->Val());
    EventManager::Broadcast(SettingChangeEvent(key->Key()));
  }
};

}  // namespace Pebblekit
