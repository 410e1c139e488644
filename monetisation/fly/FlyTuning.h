#pragma once
// The data manager's tuning of the flying reward, or the code defaults while the scene has no data
// manager.

#include <vector>

#include "monetisation/RewardTypes.h"

struct FlyTuning {
  // Seconds between two tries to send a flyer.
  int MaxShowFlyTime = 60;
  // Seconds a side button stays.
  int MaxAdBtnSecs = 15;

  static FlyTuning Read();
  // The kinds a flyer may carry.
  static const std::vector<FlyRewardType>& FlyRewardTypes();
};
