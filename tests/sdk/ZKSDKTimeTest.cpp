/*
 * Checks the counter of played minutes: what it stores in the preferences, which events it sends
 * and when it stops. Launch() imitates a new app process over the same store, StoreRun() prepares
 * the store as an earlier run would have left it, and Frames() supplies the play time. Play time
 * comes from the frames and the date from the fake clock, so a test can move one without the
 * other. The clock and the stored keys have to be set before Launch(), because the counter reads
 * them when it starts.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "sdk/minutes/ZKSDKTime.h"

using Kestrel::Bundles::Internal::ZKSDKTime;

class ZKSDKTimeTest : public SdkFixture {
 protected:
  // A new process: the scene and the counter start again over the same preferences.
  ZKSDKTime& Launch() {
    engine::Scene::Reset();
    ZKSDKTime::Reset();
    telemetry.designEvents.clear();
    ZKSDKTime& counter = engine::SceneObject::Create("Bundle").AddComponent<ZKSDKTime>();
    // A frame of length zero runs the component's start without adding to the gathered seconds.
    // Events of the start remain in the list, as it was cleared before.
    Frames(1, 0.0f);  // its start
    return counter;
  }

  void StoreRun(int minutes, const std::string& firstTime, int days) {
    Prefs().SetInt("ZKSDK_COUNT_MINUTE_KEY", minutes);
    Prefs().SetString("ZKSDK_FIRST_TIME_KEY", firstTime);
    Prefs().SetInt("ZKSDK_COUNT_DAY_KEY", days);
  }

  std::vector<std::string>& Events() { return telemetry.designEvents; }
};

TEST_F(ZKSDKTimeTest, FreshInstallStoresItsKeysAndSendsMinuteZeroAtItsFirstFrame) {
  // 01:00 local time at two hours ahead is 23:00 UTC on the day before, so the stored date below
  // is 28 February and not 1 March.
  engine::FakeWallClock late{engine::DateTime{2025, 3, 1, 1}, 2 * 3600};  // still 28 February in UTC
  ZKSDKTime& counter = engine::SceneObject::Create("Bundle").AddComponent<ZKSDKTime>();
  EXPECT_TRUE(Events().empty());
  Frames(1);
  EXPECT_EQ(counter.CountMinutes(), 0);
  EXPECT_EQ(Prefs().KindOf("ZKSDK_COUNT_MINUTE_KEY"), engine::PrefKind::Int);
  // The fallback of -1, and -9 for the days, differs from the expected 0, so a missing key would
  // not pass as a stored zero.
  EXPECT_EQ(Prefs().GetInt("ZKSDK_COUNT_MINUTE_KEY", -1), 0);
  EXPECT_EQ(Prefs().GetString("ZKSDK_FIRST_TIME_KEY"), "2/28/2025 12:00:00 AM");
  EXPECT_EQ(Prefs().KindOf("ZKSDK_COUNT_DAY_KEY"), engine::PrefKind::Int);
  EXPECT_EQ(Prefs().GetInt("ZKSDK_COUNT_DAY_KEY", -9), 0);
  EXPECT_EQ(Events(), (std::vector<std::string>{"minutes_thousand:0", "minutes:0"}));
}

TEST_F(ZKSDKTimeTest, CountsScaledMinutesDropsTheRestAndStandsStillAtTimeScaleZero) {
  ZKSDKTime& counter = Launch();
  Events().clear();
  Frames(85, 0.7f);  // 59.5 s
  EXPECT_TRUE(Events().empty());
  engine::Time::SetClockRate(0.0f);
  // 350 seconds of frames at rate 0 add nothing to the 59.5 gathered before.
  Frames(500, 0.7f);
  EXPECT_TRUE(Events().empty());
  engine::Time::SetClockRate(1.0f);
  Frames(1, 0.7f);  // 60.2 s: a minute, the 0.2 s are dropped
  EXPECT_EQ(counter.CountMinutes(), 1);
  EXPECT_EQ(Prefs().GetInt("ZKSDK_COUNT_MINUTE_KEY"), 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"minutes_thousand:1", "minutes:1"}));
  Frames(85, 0.7f);
  EXPECT_EQ(counter.CountMinutes(), 1);
  Frames(1, 0.7f);
  EXPECT_EQ(counter.CountMinutes(), 2);

  engine::Time::SetClockRate(2.0f);  // scaled time: 30 s of real frames make a minute
  // 120 frames of 0.25 are 30 seconds, doubled to 60 by the clock rate.
  Frames(120, 0.25f);
  EXPECT_EQ(counter.CountMinutes(), 3);
}

TEST_F(ZKSDKTimeTest, GatheredSecondsAreNotKeptAcrossARestart) {
  Launch();
  Frames(599, 0.1f);  // 59.9 s
  ZKSDKTime& counter = Launch();
  // Had the 59.9 seconds been stored, these 0.2 would complete a minute. The new start counts from
  // zero instead.
  Frames(2, 0.1f);
  EXPECT_EQ(counter.CountMinutes(), 0);
  EXPECT_TRUE(Events().empty());
}

TEST_F(ZKSDKTimeTest, ALaterUtcDayFixesTheDayCountAndEndsTheFirstDayEvents) {
  Launch();
  clock.SetLocal(engine::DateTime{2025, 3, 2, 9});
  // The first launch stored 1 March, so a start on 2 March gives a day count of 1. From then on
  // "minutes" is no longer sent, and "minutes_thousand" goes on.
  ZKSDKTime& counter = Launch();
  EXPECT_EQ(Prefs().GetInt("ZKSDK_COUNT_DAY_KEY"), 1);
  Frames(240, 0.25f);
  EXPECT_EQ(counter.CountMinutes(), 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"minutes_thousand:1"}));

  // Eight days after the first run the count is still 1: once above zero it is not computed again.
  clock.SetLocal(engine::DateTime{2025, 3, 9, 9});
  Launch();
  Frames(240, 0.25f);
  EXPECT_EQ(Prefs().GetInt("ZKSDK_COUNT_DAY_KEY"), 1);
  EXPECT_EQ(Prefs().GetString("ZKSDK_FIRST_TIME_KEY"), "3/1/2025 12:00:00 AM");
}

TEST_F(ZKSDKTimeTest, DayCountIsTakenAtTheFirstCountedMinuteOnALaterDay) {
  clock.SetLocal(engine::DateTime{2025, 3, 1, 23, 59, 30});
  ZKSDKTime& counter = Launch();
  clock.SetLocal(engine::DateTime{2025, 3, 2, 0, 0, 30});
  // 240 frames of 0.25 complete one minute. The date changed while the app was running, so the day
  // is noticed at this minute and not at a start.
  Frames(240, 0.25f);
  EXPECT_EQ(counter.CountMinutes(), 1);
  EXPECT_EQ(Prefs().GetInt("ZKSDK_COUNT_DAY_KEY"), 1);
  // The minute's events went out before the day was counted.
  EXPECT_EQ(Events(), (std::vector<std::string>{"minutes_thousand:0", "minutes:0", "minutes_thousand:1", "minutes:1"}));
}

TEST_F(ZKSDKTimeTest, FirstDayEventsStopAfterPart49AndEverythingStopsAt300) {
  StoreRun(49, "3/1/2025 12:00:00 AM", 0);
  ZKSDKTime& counter = Launch();
  EXPECT_TRUE(Events().empty());  // a returning start sends nothing
  // The stored 49 is the last minute with a first-day event. Minutes 50 and 51 send
  // "minutes_thousand" alone, although the day count is still 0.
  Frames(240, 0.25f);
  Frames(240, 0.25f);
  EXPECT_EQ(counter.CountMinutes(), 51);
  EXPECT_EQ(Events(), (std::vector<std::string>{"minutes_thousand:50", "minutes_thousand:51"}));

  StoreRun(299, "3/1/2025 12:00:00 AM", 0);
  ZKSDKTime& capped = Launch();
  // 600 seconds would be ten minutes, but from 299 just one more is counted, stored and sent.
  Frames(2400, 0.25f);
  EXPECT_EQ(capped.CountMinutes(), 300);
  EXPECT_EQ(Prefs().GetInt("ZKSDK_COUNT_MINUTE_KEY"), 300);
  EXPECT_EQ(Events(), (std::vector<std::string>{"minutes_thousand:300"}));
}

TEST_F(ZKSDKTimeTest, StoredFirstRunDateThatDoesNotParseFallsBackToTodayAndIsRewritten) {
  // This form cannot be read, so today's date takes its place in the store, the day count is 0 and
  // the warning quotes the old text.
  StoreRun(5, "14.01.2024 00:00", 0);
  Launch();
  EXPECT_EQ(Prefs().GetString("ZKSDK_FIRST_TIME_KEY"), "3/1/2025 12:00:00 AM");
  EXPECT_EQ(Prefs().GetInt("ZKSDK_COUNT_DAY_KEY"), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "14.01.2024 00:00"));

  StoreRun(5, "2/20/2025 12:00:00 AM", 0);  // other readable forms keep their date
  Launch();
  // From 20 February to 1 March 2025 there are 9 days.
  EXPECT_EQ(Prefs().GetInt("ZKSDK_COUNT_DAY_KEY"), 9);
}

TEST_F(ZKSDKTimeTest, ClockBeforeTheFirstRunGivesANegativeDayCountThatIsComputedAgain) {
  StoreRun(3, "3/10/2025 12:00:00 AM", 0);
  Launch();
  // 1 March is 9 days before the stored 10 March. A negative count does not end the first day, so
  // the next minute still sends both events.
  EXPECT_EQ(Prefs().GetInt("ZKSDK_COUNT_DAY_KEY"), -9);
  Frames(240, 0.25f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"minutes_thousand:4", "minutes:4"}));
  clock.SetLocal(engine::DateTime{2025, 3, 12});
  Launch();
  // A count that is not above zero stays open: on 12 March it becomes 2, counted from the stored
  // 10 March.
  EXPECT_EQ(Prefs().GetInt("ZKSDK_COUNT_DAY_KEY"), 2);
}
