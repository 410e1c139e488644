#pragma once
// The notice after an achievement's claim: the park and the profit it now earns; OK closes it and asks for
// an interstitial.

#include "features/achievements/AchievementArt.h"
#include "ui/window/BaseWindowWrapper.h"

class AchievementData;

class AchievementCompleteWindow : public BaseWindowWrapper<AchievementCompleteWindow> {
 public:
  TQArt::AchievementCompleteArtWin* mAchievementCompleteArtWin = nullptr;

  void ShowComplete(AchievementData& data);
  void OnOKClick();

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
};
