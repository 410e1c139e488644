/*
 * Checks how icon rows are found by kind after a tab-separated table has been loaded into
 * RefIcon's static map. Each test loads its own rows through Load and then asks GetRefByType. The
 * map is shared by the whole process, so the statics are reset before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "framework/refdata/D2TableMgr.h"
#include "framework/singleton/SingletonRegistry.h"
#include "shell/RefIcon.h"

using engine::LogCapture;
using engine::LogLevel;

class RefIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  void TearDown() override { engine::StaticResets::ResetAll(); }

  static void Load(const std::string& rows) {
    const std::string text = "icons\nIndex\tRefIconType\tIconStr\n" + rows;
    D2TableMgr::LoadByTable(RefIcon::cacheMap, D2TableMgr::LoadTableByText("icon", text, 2, 3));
  }
};

TEST_F(RefIconTest, TheFirstRowOfAKindInTableOrderWins) {
  // Row 7 stands before row 3 and both are coins, as the kind is read in any case, so 7 wins
  // although 3 is the lower index.
  Load("7\tIcon_Coin\tCoinGold\n2\tIcon_Diamond\tGem\n3\ticon_coin\tCoinSilver\n");
  for (int call = 0; call < 2; ++call) {
    const RefIcon* coin = RefIcon::GetRefByType(RefIconType::Icon_Coin);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Index, 7);
    EXPECT_EQ(coin->IconStr, "CoinGold");
  }
  EXPECT_EQ(RefIcon::GetRefByType(RefIconType::Icon_Diamond)->IconStr, "Gem");
}

TEST_F(RefIconTest, AKindWithoutARowIsLookedForAgainLater) {
  Load("1\tIcon_Coin\tCoin\n");
  EXPECT_EQ(RefIcon::GetRefByType(RefIconType::Icon_Diamond), nullptr);
  EXPECT_EQ(RefIcon::GetRefByType(RefIconType::Icon_Diamond), nullptr);
  // The two misses above must not be remembered, or this new row would stay hidden.
  Load("2\tIcon_Diamond\tGem\n");
  ASSERT_NE(RefIcon::GetRefByType(RefIconType::Icon_Diamond), nullptr);
  EXPECT_EQ(RefIcon::GetRefByType(RefIconType::Icon_Diamond)->Index, 2);
}

TEST_F(RefIconTest, AnUnknownKindReadsAsCoinWithTheDataError) {
  // The capture has to be open before Load, since the error is logged while the rows are read.
  LogCapture log;
  Load("4\tIcon_Gold\tShiny\n");
  EXPECT_EQ(RefIcon::cacheMap.Find(4)->get()->RefIconType, RefIconType::Icon_Coin);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Icon_Gold"));
  EXPECT_EQ(RefIcon::GetRefByType(RefIconType::Icon_Coin)->IconStr, "Shiny");
}
