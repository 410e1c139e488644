#pragma once
// Three mission slots, each holding a table mission (in table order) or, when none is free, a generated
// one. Progress comes from the game's events; a claim pays the reward and fills the slot again at once.
// A switchable feature: start-up creates the manager only when IsEnabled is set before it.

#include <memory>
#include <vector>

#include "features/missions/MissionCfg.h"
#include "features/missions/MissionData.h"
#include "features/missions/MissionInfo.h"
#include "features/missions/MissionTrigger.h"
#include "framework/singleton/LogicSingleton.h"

class LGCoinChange;
class LGEventKillEnemy;
class LGEventKillBoss;
class LGPlayTimeChange;
class LGEventFactoryUnlock;
class LGEventFloorUnlock;
class LGEventAddHero;
class LGEventMergeHero;
class LGEventUpgradeAttr;
class LGRVRewardUser;

class MissionMgr : public LogicSingleton<MissionMgr> {
 public:
  inline static bool IsEnabled = false;
  static void SwitchOn();
  static void ResetSwitch() { IsEnabled = false; }

  MissionCfg mMissionCfg;
  std::vector<MissionType> mRandomTypeList;
  // Claimable slots at the last count.
  int CompleteCount = 0;
  std::vector<std::unique_ptr<MissionInfo>> mCurMissionList;
  std::vector<std::unique_ptr<MissionData>> mMissionDataList;

  std::unique_ptr<DoubleMT> mKeyTotalEarn;
  std::unique_ptr<DoubleMT> mKeyTotalSpend;
  std::unique_ptr<IntMT> mKeyKillEnemyCount;
  std::unique_ptr<IntMT> mKeyKillBossCount;
  std::unique_ptr<IntMT> mKeyReachFac;
  std::unique_ptr<IntMT> mKeyReachFloor;
  std::unique_ptr<IntMT> mKeyWinFloor;
  std::unique_ptr<IntMT> mKeySummonHeroTimes;
  std::unique_ptr<IntMT> mKeyMergeHeroTimes;
  std::unique_ptr<IntMT> mKeyUpgradeAttrTimes;

  ~MissionMgr() override;
  void Init() override;
  // The first fill, on the frame after Init.
  void InitMissionData();

  // The slots whose type is not Null, in slot order.
  std::vector<MissionInfo*> mActivedMissionList() const;
  // Among those the one with the smallest stored mission ID, the first on a tie.
  MissionInfo* mActivedFirstMission() const;
  std::vector<MissionType> mCurMissionTypes() const;
  static std::vector<MissionType> mDynamicMissionTypeList();

  void FillMissionInfo(MissionInfo& info);
  void UpdateDataByGlobal(MissionInfo* info);
  MissionInfo* MissionInfoByType(MissionType type) const;
  MissionData* GetMissionData(int missionID) const;
  void RefreshMissionTip();

  // The claim: pays only a claimable slot, so a second claim of the same mission pays nothing.
  void OnCompleteMission(MissionInfo& info);
  void CompleteMission(int index);
  void CompleteMission(MissionInfo* info);

  void OnCoinChange(const LGCoinChange& evt);
  void OnKillEnemy(const LGEventKillEnemy& evt);
  void OnKillBoss(const LGEventKillBoss& evt);
  void OnPlayTimeChange(const LGPlayTimeChange& evt);
  void OnFactoryUnlock(const LGEventFactoryUnlock& evt);
  void OnFloorUnlock(const LGEventFloorUnlock& evt);
  void OnSummonHero(const LGEventAddHero& evt);
  void OnMergeHero(const LGEventMergeHero& evt);
  void OnUpgradeAttr(const LGEventUpgradeAttr& evt);
  void OnFinishAdClickCount(const LGRVRewardUser& evt);

 private:
  // Draws a dynamic mission into the slot; false when no type is free.
  bool FillDynamic(MissionInfo& info, const std::vector<MissionType>& taken, double income);
  void IncSlot(MissionType type, double val) const;
  void Subscribe(bool on);

  bool loaded_ = false;
};
