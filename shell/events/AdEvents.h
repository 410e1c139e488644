#pragma once
// Rewarded-ad, interstitial and no-ads payloads.

#include "framework/events/GameEvent.h"
#include "shell/events/EnumValue.h"

class LGRVLoadSucceed : public GameEvent {};

// mRewardType: the placement (a CommonAdType) of the last rewarded request, or none.
class LGRVRewardUser : public GameEvent {
 public:
  explicit LGRVRewardUser(EnumValue rewardType) : mRewardType(rewardType) {}
  EnumValue mRewardType;
};

class LGInterShown : public GameEvent {};

class LGEventNoAdChange : public GameEvent {
 public:
  explicit LGEventNoAdChange(bool isNoAd) : mIsNoAd(isNoAd) {}
  bool mIsNoAd;
};
