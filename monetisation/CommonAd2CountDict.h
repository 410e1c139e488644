#pragma once
// Per rewarded-ad placement, how many ads a player who owns no-ads may skip per day; set by the scene.

#include "engine/core/OrderedMap.h"
#include "monetisation/RewardTypes.h"

using CommonAd2CountDict = engine::OrderedMap<CommonAdType, int>;
