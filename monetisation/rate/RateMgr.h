#pragma once
// The rate-us prompt: a stored flag that the prompt has been shown, the prompt's opener and the hand-over
// to the Android rating plug-in. Init makes it the park model's rate-us opener.

#include <memory>
#include <string_view>

#include "framework/prefs/BoolCfgKey.h"
#include "framework/singleton/LogicSingleton.h"

class RateMgr : public LogicSingleton<RateMgr> {
 public:
  static constexpr std::string_view kRateMethod = "ShowRate";

  inline static bool IsEnabled = false;

  ~RateMgr() override;

  void Init() override;

  bool mIsShowRateWindow() { return mKeyIsShowRateWindow->Val(); }
  // Opens the prompt when forced or never shown before, and stores that it was shown.
  void TryShowRateWindow(bool force);
  // The plug-in's rating flow; a plug-in missing from the app is logged and nothing follows.
  static void ShowRate();
  void InitMsg() {}
  void ClearMsg() {}
  void Clear() {}

  static void ResetSwitch() { IsEnabled = false; }

 private:
  std::unique_ptr<Pebblekit::BoolCfgKey> mKeyIsShowRateWindow;
};
