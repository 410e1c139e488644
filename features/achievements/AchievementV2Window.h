#pragma once
// The current park's achievements in a recycling list; rows refresh as goals become claimable or claimed.

#include "features/achievements/AchievementArt.h"
#include "features/achievements/AchievementListAdapter.h"
#include "ui/window/BaseWindowWrapper.h"

class LGAchievementCanComplete;
class LGAchievementCompleted;

class AchievementV2Window : public BaseWindowWrapper<AchievementV2Window> {
 public:
  TQArt::AchievementArtWin* mAchievementArtWin = nullptr;
  AchievementListAdapter* mAchievementListAdapter = nullptr;

  void InitCtrl() override;
  void OnPreOpen() override { OnInitData(); }
  void OnInitData();
  void OnOpen() override {}
  void InitMsg() override;
  void ClearMsg() override;
  void OnCloseClick() { CloseWindow(); }
  void OnAchievementCanComplete(const LGAchievementCanComplete& evt);
  void OnAchievementCompleted(const LGAchievementCompleted& evt);
};
