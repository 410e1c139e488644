#pragma once
// The bonus prompt before a triggered interstitial: claiming it shows the interstitial and pays ten
// seconds of base income with a coin flight. Only the interstitial trigger opens it.

#include "monetisation/AdHintArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

class AdHintWindow : public BaseWindowWrapper<AdHintWindow> {
 public:
  static constexpr double kRewardSecs = 10.0;
  static constexpr int kFlyIcons = 10;

  double mRewardVal = 0.0;
  TQArt::AdHintArtWin* mAdHintArtWin = nullptr;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnClaim();
};
