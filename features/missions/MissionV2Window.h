#pragma once
// The running mission slots in a recycling list; rows refresh on progress and slide on a claim.

#include "features/missions/MissionArt.h"
#include "features/missions/MissionListAdapter.h"
#include "ui/window/BaseWindowWrapper.h"

class LGMissionChange;
class LGMissionReward;

class MissionV2Window : public BaseWindowWrapper<MissionV2Window> {
 public:
  TQArt::MissionArtWin* mMissionArtWin = nullptr;
  MissionListAdapter* mMissionListAdapter = nullptr;

  void InitCtrl() override;
  void OnPreOpen() override { OnInitData(); }
  void OnInitData();
  void OnOpen() override {}
  void InitMsg() override;
  void ClearMsg() override;
  void ForceUpdateVisibleItems();
  void MissionValueChange(const LGMissionChange& evt);
  void MissionComplete(const LGMissionReward& evt);
  void OnCloseClick();
};
