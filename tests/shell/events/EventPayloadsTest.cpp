/*
 * Checks the values that event payloads carry once constructed: the default radius of a coin
 * flight, the members of the loop enumeration, and fields that can hold a value of any
 * enumeration. The payloads are built directly and read back, so no event manager or reset is
 * involved.
 */
#include <gtest/gtest.h>

#include "monetisation/RewardTypes.h"
#include "park/ProducerType.h"
#include "shell/events/AdEvents.h"
#include "shell/events/BoostEvents.h"
#include "shell/events/MoneyEvents.h"
#include "shell/events/ParkEvents.h"
#include "support/EnumMembers.h"

TEST(EventPayloadsTest, CoinFlyRadiusDefaultsToThreeQuartersUnlessGiven) {
  // With three arguments the last is the count and the radius falls back to 0.75. With four, the
  // radius comes before the count.
  const LGCoinFly byDefault(Tidewell::CurrencyType::Diamond, {1.0f, 2.0f, 3.0f}, 4);
  EXPECT_EQ(byDefault.mCurrencyType, Tidewell::CurrencyType::Diamond);
  EXPECT_EQ(byDefault.mStart, (engine::Vec3{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(byDefault.mRadius, 0.75f);
  EXPECT_EQ(byDefault.mCount, 4);

  const LGCoinFly given(Tidewell::CurrencyType::Coin, {}, 2.5f, 7);
  EXPECT_EQ(given.mRadius, 2.5f);
  EXPECT_EQ(given.mCount, 7);
}

TEST(EventPayloadsTest, FactoryLoopTypeHasItsMembers) {
  testsupport::ExpectEnumMembers<LGFactoryLoopType>("LGFactoryLoopType", {{"Start", 0}, {"End", 1}});
}

// Untyped enum fields: the receiver reads the value as the enumeration it expects.
TEST(EventPayloadsTest, UntypedEnumFieldsKeepTheirEnumerationAndMayBeNone) {
  const LGRVRewardUser multi(CommonAdType::CommonAD_Multi);
  EXPECT_TRUE(multi.mRewardType.HasValue());
  EXPECT_TRUE(multi.mRewardType.Is(CommonAdType::CommonAD_Multi));
  EXPECT_FALSE(multi.mRewardType.Is(CommonAdType::CommonAD_Spin));
  EXPECT_EQ(multi.mRewardType.As<CommonAdType>(), CommonAdType::CommonAD_Multi);
  EXPECT_EQ(multi.mRewardType.Name(), "CommonAD_Multi");
  // Asking for another enumeration gives no value rather than a converted number.
  EXPECT_EQ(multi.mRewardType.As<FlyRewardType>(), std::nullopt);

  const LGEventShowFlyBtn coin(FlyRewardType::Coin, true);
  EXPECT_EQ(coin.mFlyRewardType.As<FlyRewardType>(), FlyRewardType::Coin);
  // The match needs the same enumeration as well as the same value, so Coin of RewardType does not
  // pass for Coin of FlyRewardType.
  EXPECT_FALSE(coin.mFlyRewardType.Is(RewardType::Coin)) << "same name and value, other enumeration";
  EXPECT_EQ(coin.mFlyRewardType.Name(), "Coin");

  // The braces matter: with parentheses this line would declare a function instead of a payload.
  const LGRVRewardUser none{EnumValue()};
  EXPECT_FALSE(none.mRewardType.HasValue());
  EXPECT_EQ(none.mRewardType.As<CommonAdType>(), std::nullopt);
  EXPECT_FALSE(none.mRewardType.Is(CommonAdType::CommonAD_Default));
  EXPECT_EQ(none.mRewardType.Name(), "");
}
