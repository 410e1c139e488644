#pragma once
// The mission settings, made by the manager.

#include <functional>

#include "monetisation/RewardTypes.h"

class MissionInfo;

struct MissionCfg {
  int mMaxMissionCount = 3;
  RewardType mDefaultRewardType = RewardType::Diamond;
  // Dynamic time rewards pay mDynamicCoinRewardVal seconds of income instead of the drawn factor.
  bool mUserFixedTimeReward = true;
  float mDynamicCoinRewardVal = 100.0f;
  // Generate a mission when no table row is free.
  bool mUseDynamicMission = true;
  // The claim button may offer a rewarded ad.
  bool mUserAD = true;
  // Run at the start of every UpdateDataByGlobal.
  std::function<void(MissionInfo&)> OnFillMission;
  // Run by UpdateDataByGlobal for goals without a counter of their own.
  std::function<void(MissionInfo&)> OnUpdateDataByGlobal;
};
