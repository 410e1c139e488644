#pragma once
// Offline earnings. "Global_LastTime" holds the last moment the game was known running: written when the
// app pauses and, while it runs, before every save of the data manager (autosave and save requests), so a
// crash or a kill never counts playing time as time away. On resume the time away since then, capped, is
// credited to the current park one game second later (a share of its base income), and after more than
// a minute away the offline window offers more.

#include <cstdint>
#include <memory>

#include "engine/core/Delegate.h"
#include "framework/prefs/LongCfgKey.h"
#include "framework/singleton/LogicSingleton.h"

namespace Tidewell {

class OfflineMgr : public LogicSingleton<OfflineMgr> {
 public:
  inline static bool IsEnabled = false;

  // Closing the offline window asks for an interstitial.
  bool mIsShowCloseAD = true;
  // Raised with the seconds away (never negative); nothing listens in this product.
  engine::Event<std::int64_t> OnOfflineSeconds;

  void Init() override;
  // true: the app pauses; false: it starts or resumes and the time away is credited.
  void OnPause(bool paused);
  // Caps secs (0 when negative) and schedules the credit 1 s of game time later.
  void OnOfflineSecondsLogic(std::int64_t secs);
  // The cap of the time away: OfflineRewardMaxSeconds, lengthened by the OfflineTimeMulti vault.
  static std::int64_t MaxOfflineSecs();
  // Adds the credit for secs and opens the offline window when secs is above OfflineRewardMinSeconds.
  static void CreditOffline(std::int64_t secs, std::int64_t maxSecs);
  void Clear() {}

  Pebblekit::LongCfgKey& mKeyLastTimes() { return *mKeyLastTimes_; }

  static void ResetSwitch() { IsEnabled = false; }

 private:
  void OnBeforeSave();

  std::unique_ptr<Pebblekit::LongCfgKey> mKeyLastTimes_;
  // Between a resume and the next pause; saves refresh the stored time only then.
  bool mIsRunning = false;
};

}  // namespace Tidewell
