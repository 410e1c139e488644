/*
 * Pins the names and numbers of the reward, cost and ad-placement enums, then checks how the enum
 * table turns values into names and back. The first test compares each enum with a written-out
 * list, and the second concentrates on the wide gap in the placement values.
 */
#include "monetisation/RewardTypes.h"

#include <gtest/gtest.h>

#include "support/EnumMembers.h"

using testsupport::ExpectEnumMembers;

TEST(RewardTypesTest, EveryEnumHasItsFixedMembersNamesAndValues) {
  // The numbers are written out, so a member inserted in the middle that shifts the ones behind it
  // fails here.
  ExpectEnumMembers<RewardType>(
      "RewardType", {{"TimeWarp", 0}, {"TimeWarpMinutes", 1}, {"Boost", 2}, {"BoostForever", 3}, {"BoostX5", 4},
                     {"BoxOffer", 5}, {"SmallBox", 6}, {"NormalBox", 7}, {"BigBox", 8}, {"Coin", 9},
                     {"Diamond", 10}, {"BizPoint", 11}, {"TmpNoAD", 12}, {"ForeverNoAD", 13}});
  ExpectEnumMembers<CostType>("CostType",
                              {{"None", 0}, {"Coin", 1}, {"Diamond", 2}, {"Cash", 3}, {"AD", 4}, {"Free", 5}});
  // The values jump from 0 to 88 and then run without a gap to 113, which makes 27 members.
  ExpectEnumMembers<CommonAdType>(
      "CommonAdType",
      {{"CommonAD_Default", 0},       {"CommonAD_Income", 88},       {"CommonAD_Size", 89},
       {"CommonAD_Merge", 90},        {"CommonAD_Runner", 91},       {"CommonAD_Fly_AddHero", 92},
       {"CommonAD_Fly_AutoCollect", 93}, {"CommonAD_Fly_Boost", 94}, {"CommonAD_Fly_Coin", 95},
       {"CommonAD_Fly_Profit", 96},   {"CommonAD_Offline", 97},      {"CommonAD_HeroSelect", 98},
       {"CommonAD_MissionSkip", 99},  {"CommonAD_Multi", 100},       {"CommonAD_UnlockNormal", 101},
       {"CommonAD_UnlockBlock", 102}, {"CommonAD_UnlockRow", 103},   {"CommonAD_Gift", 104},
       {"CommonAD_FloorReset", 105},  {"CommonAD_UpgradeLabs", 106}, {"CommonAD_UpgradeAttr", 107},
       {"CommonAD_Spin", 108},        {"CommonAD_Relive", 109},      {"CommonAD_SkipWait", 110},
       {"CommonAD_MoreBall", 111},    {"CommonAD_MyBallReward", 112}, {"CommonAD_ShopBuyItem", 113}});
  // These are the names of the Fly placements 92 to 96 in the same order, so each value here is 92
  // below its placement.
  ExpectEnumMembers<FlyRewardType>("FlyRewardType",
                                   {{"AddHero", 0}, {"AutoCollect", 1}, {"Boost", 2}, {"Coin", 3}, {"Profit", 4}});
}

// The placements are looked up by value, never by position in the table.
TEST(RewardTypesTest, SparsePlacementsAreNamedByValueOnly) {
  EXPECT_EQ(engine::EnumName(static_cast<CommonAdType>(113)), "CommonAD_ShopBuyItem");
  EXPECT_EQ(engine::EnumName(static_cast<CommonAdType>(0)), "CommonAD_Default");
  // 1 and 87 are the two ends of the gap, and 114 follows the last member. With 27 members 26 is
  // the last position in the table, so a lookup by position would wrongly name it
  // CommonAD_ShopBuyItem.
  for (const int gap : {1, 2, 26, 27, 50, 87, 114}) {
    const auto value = static_cast<CommonAdType>(gap);
    EXPECT_FALSE(engine::EnumTableFor<CommonAdType>().IsDefined(value)) << gap;
    // A value without a member is named by its digits, so 50 becomes "50".
    EXPECT_EQ(engine::EnumName(value), std::to_string(gap));
  }
  // Parsing ignores case unless false is passed, which then demands the exact spelling. Unknown
  // and empty names give no value and no default member.
  EXPECT_EQ(engine::ParseEnum<CommonAdType>("commonad_shopbuyitem"), CommonAdType::CommonAD_ShopBuyItem);
  EXPECT_EQ(engine::ParseEnum<CommonAdType>("CommonAD_ShopBuyItem", false), CommonAdType::CommonAD_ShopBuyItem);
  EXPECT_EQ(engine::ParseEnum<CommonAdType>("commonad_shopbuyitem", false), std::nullopt);
  EXPECT_EQ(engine::ParseEnum<CommonAdType>("CommonAD_Nowhere"), std::nullopt);
  EXPECT_EQ(engine::ParseEnum<CommonAdType>(""), std::nullopt);
}
