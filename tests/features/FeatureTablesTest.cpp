#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "features/FeatureFixture.h"
#include "features/achievements/RefAchievement.h"
#include "features/missions/RefMission.h"
#include "framework/refdata/BaseRefDataMgr.h"

// The shipped achievement and mission tables load cleanly, cover every park, and every text they and the
// screens show has a translation in every enabled language.
class FeatureTablesTest : public FeatureTest {};

TEST_F(FeatureTablesTest, TheShippedTablesLoadCoverEveryParkAndAreTranslated) {
  engine::LogCapture log;
  BaseRefDataMgr::LoadTableNow(RefAchievement::cacheMap, "");
  BaseRefDataMgr::LoadTableNow(RefMission::cacheMap, "");
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

  std::set<int> parks;
  std::vector<std::string> texts = {"Reward: profit +{0}", "Reward: Factory {0} profit +{1}", "Earn {0} cash",
                                    "Spend {0} cash", "Kill Enemy {0} times", "Kill Boss", "Win for {0} times",
                                    "Merge for {0} times", "Play for {0}m", "Click AD {0} Times", "Click Multi AD"};
  for (const auto& [index, row] : RefAchievement::cacheMap) {
    parks.insert(row->FactoryID);
    EXPECT_GT(row->Target(), 0) << index;
    texts.push_back(row->Desc);
  }
  EXPECT_EQ(parks, (std::set<int>{1, 2, 3, 4, 5}));
  for (const auto& [id, row] : RefMission::cacheMap) {
    EXPECT_NE(row->MissionType, MissionType::Null) << id;
    EXPECT_GT(row->Condition, 0) << id;
    texts.push_back(row->Desc);
  }
  engine::LogCapture fallbacks;
  for (const std::string& language : engine::Localization::EnabledLanguages()) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
    for (const std::string& text : texts) {
      const auto translated = engine::Localization::FindTranslation(text);
      EXPECT_TRUE(translated && !translated->empty()) << language << ": " << text;
    }
  }
  for (const auto& line : fallbacks.Lines()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
  EXPECT_EQ(engine::Localization::EnabledLanguages().size(), 9u);
}
