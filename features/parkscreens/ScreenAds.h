#pragma once
// The ad requests of the park screens, through the data manager; without one the request is logged
// and dropped.

#include <string_view>

#include "monetisation/RewardTypes.h"
#include "shell/DataMgr.h"

namespace ScreenAds {

void ShowInterstitial(std::string_view screen);
// doneCallBack runs once the reward is earned, as the data manager rules.
void ShowReward(std::string_view screen, CommonAdType adType, DataMgr::DoneCallback doneCallBack);

}  // namespace ScreenAds
