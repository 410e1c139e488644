#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/WallClock.h"
#include "framework/util/Util.h"

TEST(UtilGetTimeDesc, SpanTexts) {
  struct Case {
    float second;
    bool containZero;
    const char* expected;
  } cases[] = {
      {0, false, "--:--"},
      {0, true, "00:00"},
      {0.5f, false, "00:00"},
      {59, true, "00:59"},
      {59.9f, true, "00:59"},
      {61, false, "01:01"},
      {3599, true, "59:59"},
      // The hour form from the first hour on, so an hour-long countdown does not lose its hour.
      {3600, true, "1:00:00"},
      {3661, true, "1:01:01"},
      {7199, true, "1:59:59"},
      {7200, true, "2:00:00"},
      {86399, true, "23:59:59"},
      {86400, true, "1D 0:00:00"},
      {90061, true, "1D 1:01:01"},
      {604800, true, "7D 0:00:00"},
      // A span past its end shows as none left.
      {-5, true, "00:00"},
      {-3725, false, "--:--"},
      {std::nanf(""), true, "00:00"},
      // Saturates at the int range.
      {1e10f, true, "24855D 3:14:07"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Util::GetTimeDesc(c.second, c.containZero), c.expected) << c.second << " " << c.containZero;
  }
}

TEST(UtilCurrentSeconds, LocalSecondsSince0001) {
  const engine::DateTime local{2026, 12, 27, 10, 30, 15, 500};
  engine::FakeWallClock clock(local, 3600);
  const std::int64_t whole = engine::WallClock::ToSecondsSince0001(local);
  EXPECT_EQ(Util::CurrentSeconds(), whole);
  EXPECT_DOUBLE_EQ(Util::CurrentSecondsOfDouble(), static_cast<double>(whole) + 0.5);
  clock.Advance(0.6);
  EXPECT_EQ(Util::CurrentSeconds(), whole + 1);
}
