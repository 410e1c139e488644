/*
 * Pins the members, names and numeric values of three park enums, so that an inserted, renamed or
 * reordered member fails here.
 */
#include <gtest/gtest.h>

#include "park/CurrencyType.h"
#include "park/ProducerType.h"
#include "park/VaultType.h"
#include "support/EnumMembers.h"

using testsupport::ExpectEnumMembers;

// The same letter has different values in two enums: ProducerType A is 0 but CurrencyType A is 4,
// so a plain cast between them gives the wrong member.
TEST(ParkEnumsTest, EveryEnumHasItsFixedMembersNamesAndValues) {
  using namespace Tidewell;
  ExpectEnumMembers<ProducerType>("ProducerType", {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}, {"E", 4}});
  ExpectEnumMembers<CurrencyType>("CurrencyType", {{"Coin", 0}, {"Diamond", 1}, {"Biz", 2}, {"Prestige", 3},
                                                   {"A", 4}, {"B", 5}, {"C", 6}, {"D", 7}});
  ExpectEnumMembers<VaultType>(
      "VaultType", {{"TipChance", 0}, {"BoostMulti", 1}, {"GiftDiamondChance", 2}, {"OfflineTimeMulti", 3},
                    {"SpeedUpOrderTime", 4}, {"ExtendBoostTime", 5}, {"TipMulti", 6}, {"OfflineValMulti", 7},
                    {"WalkSpeedMulti", 8}, {"GiftValueMulti", 9}, {"StartingCoinMulti", 10}});
}
