/*
 * Loads the shipped reference tables into their static maps and checks them as data: no load
 * errors, sensible numbers, and the right parks and kinds. While walking the rows, each test
 * gathers the texts it meets, and the second also the icon names. It then looks up every gathered
 * text in every enabled language, so a new row is covered without changing the test. The current
 * language is global and is switched along the way.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "features/FeatureFixture.h"
#include "features/achievements/RefAchievement.h"
#include "features/missions/RefMission.h"
#include "features/research/RefUpgrade.h"
#include "features/tips/RefTipGift.h"
#include "features/tips/RefTipGuide.h"
#include "features/tips/RefTipNew.h"
#include "engine/resources/Sprites.h"
#include "framework/refdata/BaseRefDataMgr.h"

// The shipped achievement and mission tables load cleanly, cover every park, and every text they and the
// screens show has a translation in every enabled language.
class FeatureTablesTest : public FeatureTest {};

TEST_F(FeatureTablesTest, TheShippedTablesLoadCoverEveryParkAndAreTranslated) {
  engine::LogCapture log;
  BaseRefDataMgr::LoadTableNow(RefAchievement::cacheMap, "");
  BaseRefDataMgr::LoadTableNow(RefMission::cacheMap, "");
  // Only errors fail the load; lines of lower levels are let through.
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

  std::set<int> parks;
  // Texts the screens use from code rather than from a table row. They are looked up with their
  // {0} and {1} placeholders unfilled, since that form is the key.
  std::vector<std::string> texts = {"Reward: profit +{0}", "Reward: Factory {0} profit +{1}", "Earn {0} cash",
                                    "Spend {0} cash", "Kill Enemy {0} times", "Kill Boss", "Win for {0} times",
                                    "Merge for {0} times", "Play for {0}m", "Click AD {0} Times", "Click Multi AD"};
  for (const auto& [index, row] : RefAchievement::cacheMap) {
    parks.insert(row->FactoryID);
    EXPECT_GT(row->Target(), 0) << index;
    texts.push_back(row->Desc);
  }
  // Comparing whole sets catches both a park without any row and a row with an unknown park;
  // repeated parks count once.
  EXPECT_EQ(parks, (std::set<int>{1, 2, 3, 4, 5}));
  for (const auto& [id, row] : RefMission::cacheMap) {
    EXPECT_NE(row->MissionType, MissionType::Null) << id;
    EXPECT_GT(row->Condition, 0) << id;
    texts.push_back(row->Desc);
  }
  // Started after the tables are loaded, so it holds only what the language loop logs.
  engine::LogCapture fallbacks;
  for (const std::string& language : engine::Localization::EnabledLanguages()) {
    // If the switch fails, the lookups below would not be testing this language, so the test
    // stops.
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
    for (const std::string& text : texts) {
      const auto translated = engine::Localization::FindTranslation(text);
      // A translation that exists but is empty fails just like a missing one.
      EXPECT_TRUE(translated && !translated->empty()) << language << ": " << text;
    }
  }
  for (const auto& line : fallbacks.Lines()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
  // Pins the number of languages; with an empty list the loop above would pass without checking
  // anything.
  EXPECT_EQ(engine::Localization::EnabledLanguages().size(), 9u);
}

// The shipped research and tip tables: Common research for every park, Epic research for all, one tip row of
// each gift kind, every sprite present and every text translated in every enabled language.
TEST_F(FeatureTablesTest, TheShippedResearchAndTipTablesCoverEveryParkWithSpritesAndTexts) {
  engine::LogCapture log;
  BaseRefDataMgr::LoadTableNow(RefUpgrade::cacheMap, "");
  BaseRefDataMgr::LoadTableNow(RefTipGift::cacheMap, "");
  BaseRefDataMgr::LoadTableNow(RefTipGuide::cacheMap, "");
  BaseRefDataMgr::LoadTableNow(RefTipNew::cacheMap, "");
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

  std::set<int> commonParks;
  std::vector<std::string> texts = {"Research", "No research here yet", "level+{0}", "Gift", "Gold item", "Sell", "GO"};
  std::vector<std::string> icons;
  for (const auto& [index, row] : RefUpgrade::cacheMap) {
    if (row->UpgradeType == UpgradeType::Common) {
      commonParks.insert(row->FactoryID);
    } else {
      // Epic rows carry park 0 instead of a park number and stay out of the set, which would
      // otherwise contain a 0 and fail the comparison below.
      EXPECT_EQ(row->FactoryID, 0) << index << ": Epic research counts for every park";
    }
    EXPECT_GT(row->BaseCost, 0) << index;
    EXPECT_GT(row->Max, 0) << index;
    texts.insert(texts.end(), {row->Name, row->Desc});
    icons.push_back(row->IconStr);
  }
  EXPECT_EQ(commonParks, (std::set<int>{1, 2, 3, 4, 5}));
  std::set<TipGiftType> gifts;
  for (const auto& [index, row] : RefTipGift::cacheMap) {
    gifts.insert(row->TipGiftType);
    texts.push_back(row->Desc);
    icons.push_back(row->IconStr);
  }
  // Each gift kind needs at least one row, and a row of another kind fails too.
  EXPECT_EQ(gifts, (std::set<TipGiftType>{TipGiftType::Cash, TipGiftType::GoldProduct}));
  for (const auto& [index, row] : RefTipGuide::cacheMap) {
    EXPECT_GT(row->Time, 0.0f) << index;
    texts.push_back(row->Desc);
    icons.insert(icons.end(), {row->IconStr, row->TitleIconStr});
  }
  // An empty table would pass the loop below unnoticed, so it is ruled out first.
  ASSERT_FALSE(RefTipNew::cacheMap.Empty());
  for (const auto& [index, row] : RefTipNew::cacheMap) {
    texts.insert(texts.end(), {row->Title, row->Desc});
    icons.push_back(row->IconStr);
  }
  for (const std::string& icon : icons) {
    // The tables store icon names without their folder, so the common prefix is added here to get
    // the sprite's path.
    EXPECT_NE(engine::Sprites::Find("Tidewell/RefTextures/" + icon), nullptr) << icon;
  }
  for (const std::string& language : engine::Localization::EnabledLanguages()) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
    for (const std::string& text : texts) {
      const auto translated = engine::Localization::FindTranslation(text);
      // The message names both language and text, since one missing entry must be found among all
      // their combinations.
      EXPECT_TRUE(translated && !translated->empty()) << language << ": " << text;
    }
  }
}
