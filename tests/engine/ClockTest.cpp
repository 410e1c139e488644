/*
 * Checks the calendar arithmetic of the wall clock, the fake clock, and the player's frame: phase
 * order, time scaling and the end of a headless run. The clock tests convert dates to seconds
 * since the year 1 and back. The player tests read engine::Time, which is static and shared, so
 * they reset it before building a player.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/player/Player.h"

TEST(WallClock, CalendarRoundTripAndEpoch) {
  EXPECT_EQ(engine::WallClock::DaysSince0001(1, 1, 1), 0);
  // 1969 full years give 1969 * 365 = 718685 days plus 477 leap days, together 719162.
  EXPECT_EQ(engine::WallClock::DaysSince0001(1970, 1, 1), 719162);
  // Both ends of the range, a leap day, and the day after February in 2000, a leap year because it
  // is divisible by 400.
  const engine::DateTime cases[] = {{1, 1, 1, 0, 0, 0}, {2024, 2, 29, 23, 59, 59},
                                    {2000, 3, 1, 12, 0, 0}, {9999, 12, 31, 23, 59, 59}};
  for (const auto& dt : cases) {
    EXPECT_EQ(engine::WallClock::FromSecondsSince0001(engine::WallClock::ToSecondsSince0001(dt)), dt);
  }
}

TEST(WallClock, FakeClockMovesAcrossMidnightInLocalTime) {
  // The given time is local and the offset is 3600 s, so UTC reads 22:59:30. Adding 60 s gives
  // 00:00:30 on the 6th, while the count of seconds runs on without a jump.
  engine::FakeWallClock clock({2024, 3, 5, 23, 59, 30}, 3600);
  EXPECT_EQ(engine::WallClock::NowLocal().day, 5);
  EXPECT_EQ(engine::WallClock::NowUtc().hour, 22);
  const auto before = engine::WallClock::LocalSecondsSince0001();
  clock.Advance(60);
  EXPECT_EQ(engine::WallClock::NowLocal().day, 6);
  EXPECT_EQ(engine::WallClock::NowLocal().minute, 0);
  EXPECT_EQ(engine::WallClock::LocalSecondsSince0001() - before, 60);
  EXPECT_EQ(engine::WallClock::LocalSecondsSince0001() - engine::WallClock::UtcSecondsSince0001(), 3600);
}

TEST(Player, RunsPhasesInOrderAndScalesTime) {
  engine::Time::Reset();
  engine::Player player;
  // The numbers are the expected places of the phases in a frame, so a correct frame yields 1 to
  // 9.
  std::vector<int> order;
  // Registered out of order on purpose: the phase decides, not the registration.
  player.AddPhaseHandler(engine::FramePhase::EndOfFrame, [&] { order.push_back(9); });
  player.AddPhaseHandler(engine::FramePhase::Tick, [&] { order.push_back(4); });
  player.AddPhaseHandler(engine::FramePhase::Services, [&] { order.push_back(1); });
  player.AddPhaseHandler(engine::FramePhase::Tweens, [&] { order.push_back(7); });
  player.AddPhaseHandler(engine::FramePhase::FirstFrame, [&] { order.push_back(3); });
  player.AddPhaseHandler(engine::FramePhase::Input, [&] { order.push_back(2); });
  player.AddPhaseHandler(engine::FramePhase::Routines, [&] { order.push_back(5); });
  player.AddPhaseHandler(engine::FramePhase::LateTick, [&] { order.push_back(6); });
  player.AddPhaseHandler(engine::FramePhase::Render, [&] { order.push_back(8); });
  player.Step(0.5f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // At rate 0 scaled time stands at the 0.5 s of the first step, while real time goes on to 0.75 s
  // and the frame still counts.
  engine::Time::SetClockRate(0.0f);
  player.Step(0.25f);
  EXPECT_FLOAT_EQ(engine::Time::frameDelta(), 0.0f);
  EXPECT_FLOAT_EQ(engine::Time::realFrameDelta(), 0.25f);
  EXPECT_DOUBLE_EQ(engine::Time::elapsed(), 0.5);
  EXPECT_DOUBLE_EQ(engine::Time::realElapsed(), 0.75);
  EXPECT_EQ(engine::Time::frameIndex(), 2);
}

TEST(Player, HeadlessRunStopsAtTimeOrQuitAndQuitsOnce) {
  engine::Time::Reset();
  engine::Player player;
  int quits = 0;
  player.AddQuitHandler([&] { ++quits; });
  player.RunHeadless(1.0, 0.1f);
  // The tolerance allows for one frame of 0.1 s more or less at the end.
  EXPECT_NEAR(engine::Time::realElapsed(), 1.0, 0.11);
  EXPECT_EQ(quits, 1);
  // The headless run has already called the quit handlers, so this call must not run them again.
  player.Quit();
  EXPECT_EQ(quits, 1);

  engine::Time::Reset();
  engine::Player second;
  int frames = 0;
  second.AddPhaseHandler(engine::FramePhase::Tick, [&] {
    // Requested during the third tick; no fourth tick may follow, though 100 s would allow about a
    // thousand frames.
    if (++frames == 3) second.RequestQuit();
  });
  second.RunHeadless(100.0, 0.1f);
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(second.HasQuit());
}
