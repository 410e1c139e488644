#pragma once
// The data manager's tuning of boosts, buffs and offline earnings, or the code defaults while the scene
// has no data manager.

#include <cstdint>

namespace Tidewell {

struct EconomyTuning {
  float MAX_BOOST_TIME = 60.0f;
  int MaxAutoCollectSecs = 60;
  float IntervalOfAutoCollectSecs = 0.5f;
  int MaxProfitSecs = 60;
  std::int64_t OfflineRewardMinSeconds = 60;
  std::int64_t OfflineRewardMaxSeconds = 300;
  float OfflineRewardDefaultMulti = 0.1f;
  bool mEnableDiamond = false;

  static EconomyTuning Read();
};

}  // namespace Tidewell
