#pragma once
// What rewards pay, how shop rows are paid, the rewarded-ad placements and the flying-reward kinds.
// Code compares these by value, tables and keys by member name, so neither may change.

#include "engine/core/EnumTable.h"

TIDEWELL_ENUM(RewardType, int, TimeWarp = 0, TimeWarpMinutes = 1, Boost = 2, BoostForever = 3, BoostX5 = 4,
              BoxOffer = 5, SmallBox = 6, NormalBox = 7, BigBox = 8, Coin = 9, Diamond = 10, BizPoint = 11,
              TmpNoAD = 12, ForeverNoAD = 13)

TIDEWELL_ENUM(CostType, int, None = 0, Coin = 1, Diamond = 2, Cash = 3, AD = 4, Free = 5)

// The member name is the placement name handed to the ad layer. Values jump from 0 to 88.
TIDEWELL_ENUM(CommonAdType, int, CommonAD_Default = 0, CommonAD_Income = 88, CommonAD_Size = 89,
              CommonAD_Merge = 90, CommonAD_Runner = 91, CommonAD_Fly_AddHero = 92, CommonAD_Fly_AutoCollect = 93,
              CommonAD_Fly_Boost = 94, CommonAD_Fly_Coin = 95, CommonAD_Fly_Profit = 96, CommonAD_Offline = 97,
              CommonAD_HeroSelect = 98, CommonAD_MissionSkip = 99, CommonAD_Multi = 100,
              CommonAD_UnlockNormal = 101, CommonAD_UnlockBlock = 102, CommonAD_UnlockRow = 103,
              CommonAD_Gift = 104, CommonAD_FloorReset = 105, CommonAD_UpgradeLabs = 106,
              CommonAD_UpgradeAttr = 107, CommonAD_Spin = 108, CommonAD_Relive = 109, CommonAD_SkipWait = 110,
              CommonAD_MoreBall = 111, CommonAD_MyBallReward = 112, CommonAD_ShopBuyItem = 113)

TIDEWELL_ENUM(FlyRewardType, int, AddHero = 0, AutoCollect = 1, Boost = 2, Coin = 3, Profit = 4)
