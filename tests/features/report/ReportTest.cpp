/*
 * Checks that play is recorded in the preference store. A play-time broadcast appends the rounded
 * running total of coins gained and the current income to two histories, and a report event
 * appends the current play second to the list of its type. The tests send those broadcasts and
 * read the stored strings back. The play seconds must be stored before the play-time counter is
 * made, and the recorder comes after the counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "features/FeatureFixture.h"
#include "features/FeatureParkStub.h"
#include "features/report/ReportMgr.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/CfgPublicData.h"
#include "park/economy/PlayTimeMgr.h"
#include "shell/events/AppEvents.h"

using Pebblekit::EventManager;

class ReportTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    park.Install();
  }
  void TearDown() override {
    park.Uninstall();
    FeatureTest::TearDown();
  }

  // The play-time counter and the recorder over the stored play seconds.
  ReportMgr& Start(double playSecs) {
    Store().SetString("Global_PlaySecs", engine::Culture::FormatDouble(playSecs));
    Tidewell::PlayTimeMgr::Create();
    return ReportMgr::Create();
  }
  static engine::PrefStore& Store() { return engine::PrefStore::Current(); }
  // The arguments are the same at each step, so two steps differ only by the coins and income set
  // between them.
  static void Step() { EventManager::Broadcast(LGPlayTimeChange(0.0, 10.0)); }
  static void Report(const std::string& type) { EventManager::Broadcast(LGEventReportEvent(type)); }

  FeatureParkStub park;
};

TEST_F(ReportTest, EveryPlayStepStoresTheRoundedCoinTotalAndIncome) {
  ReportMgr& mgr = Start(100.0);
  EXPECT_TRUE(ReportMgr::IsEnabled);
  Tidewell::CoinMgr& coins = *Tidewell::CoinMgr::Instance();
  // The total is 2.5 at the first step and is stored as 2. Adding 1.0 gives 3.5, stored as 4, and
  // the loss of 2.0 is left out. The incomes 3.5 and 12.4 become 4 and 12.
  coins.AddCoin(2.5);
  park.income = 3.5;
  Step();
  coins.AddCoin(1.0);
  coins.AddCoin(-2.0);
  park.income = 12.4;
  Step();
  EXPECT_EQ(Store().GetString("ReportMgr_HistoryCoins"), "2,4") << "gains only, half to even";
  EXPECT_EQ(Store().GetString("ReportMgr_HistoryIncomes"), "4,12");

  engine::LogCapture log;
  coins.AddCoin(1.2e6);
  Step();
  mgr.DebugHistory();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "2,4,1.2M"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "4,12,12"));
}

TEST_F(ReportTest, APlayerPastAnHourRecordsNothing) {
  // Exactly 3600 seconds already counts as past the hour, and neither key is even created.
  Start(3600.0);
  Step();
  Report(std::string(ReportMgr::ReportType_AddHero));
  EXPECT_FALSE(Store().HasKey("ReportMgr_HistoryCoins"));
  EXPECT_FALSE(Store().HasKey("ReportMgr_ReportKeys"));
}

TEST_F(ReportTest, ATypeReportedTwiceIsListedOnceWithBothSecondsAndSurvivesARestart) {
  ReportMgr& mgr = Start(125.7);
  Report("MergeHero");
  Report("AddHero");
  Report("MergeHero");
  // Types are joined by a double comma in the order of their first report, seconds by a single
  // one. The stored 125.7 is cut to 125.
  EXPECT_EQ(Store().GetString("ReportMgr_ReportKeys"), "MergeHero,,AddHero");
  EXPECT_EQ(Store().GetString("ReportMgr_Dynamic_MergeHero"), "125,125");
  ASSERT_EQ(mgr.mReportEvents.Size(), 2u);

  // The singletons and the static key list are dropped while the store stays, so the two events
  // found after the restart come from the store.
  ReportMgr::DestroyInstance();
  Tidewell::PlayTimeMgr::DestroyInstance();
  Pebblekit::CfgPublicData::mCfgKeys.clear();
  ReportMgr& again = Start(130.0);
  ASSERT_EQ(again.mReportEvents.Size(), 2u);
  Report("AddHero");
  EXPECT_EQ(Store().GetString("ReportMgr_Dynamic_AddHero"), "125,130");
  EXPECT_EQ(Store().GetString("ReportMgr_ReportKeys"), "MergeHero,,AddHero");
}

TEST_F(ReportTest, APlayTimeMatchesOnlyAWholeStep) {
  // The result is a one-based position, with 0 for no match. At an interval of 10 the recorded 25
  // belongs to step 20, so asking for 20 gives 2 while asking for 25 gives 0. An interval of 0
  // also gives 0.
  ReportEventItem item("Probe");
  for (int secs : {5, 25, 31, 60}) item.AddRecordTime(secs);
  struct Case {
    int interval;
    float secs;
    int position;
  };
  for (const Case& c : std::vector<Case>{{10, 20.0f, 2}, {10, 30.0f, 3}, {10, 0.0f, 1}, {10, 25.0f, 0},
                                         {30, 60.0f, 4}, {0, 20.0f, 0}, {10, 90.0f, 0}}) {
    EXPECT_EQ(item.Playtime2Val(c.interval, c.secs), c.position) << c.interval << " " << c.secs;
  }
}
