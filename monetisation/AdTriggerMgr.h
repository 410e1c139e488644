#pragma once
// The interstitial trigger: after a stretch of play without ads it would show an interstitial behind a
// bonus prompt, and it lets an ordinary button click become that interstitial. Its frame hook is empty in
// this game, so its clock never advances and nothing is ever triggered; every ad request, earned reward
// and shown interstitial restarts it.

#include <functional>

#include "framework/singleton/LogicSingleton.h"

class LGRVRewardUser;
class LGInterShown;

class AdTriggerMgr : public LogicSingleton<AdTriggerMgr> {
 public:
  using ShouldIgnoreAD = std::function<bool()>;
  // Set by the launcher before start-up creates the manager, and again by Init.
  inline static bool IsEnabled = false;
  static void SwitchOn();
  static void ResetSwitch() { IsEnabled = false; }

  // Optional veto of a triggered interstitial.
  ShouldIgnoreAD mShouldIgnoreAD;
  // Play time since the last ad, seconds.
  float mCurShowAdTime = 0.0f;
  // Clicks since the last ad; nothing counts them up.
  int mClickCount = 0;

  void Init() override;
  // The frame hook; a game that triggers interstitials calls UpdateShowAdTime here.
  void LogicUpdate() {}
  void ResetTrigger();
  // Time enough has passed, no veto, an interstitial is ready and no-ads is not owned.
  bool mCanShowAD();
  // Adds the frame time; on reaching the trigger time starts over and ShowAd.
  void UpdateShowAdTime();
  // Opens the bonus prompt when an interstitial is ready and no-ads is not owned.
  void ShowAd();
  // Shows the interstitial at once and pays ten seconds of base income, unless no-ads is owned.
  void ShowAdNoHint();
  bool IsIgnoreAD() const;
  void IncClickCount() {}
  void Clear() {}

  bool mIsAdWinShow() const { return mIsAdWinShow_; }
  void SetAdWinShow(bool shown) { mIsAdWinShow_ = shown; }

 private:
  // Steps 1 and 2 of both shows: restart, and false when vetoed.
  bool StartShow();
  void OnRewardUser(const LGRVRewardUser& evt);
  void OnInterShown(const LGInterShown& evt);

  bool mIsAdWinShow_ = false;
};
