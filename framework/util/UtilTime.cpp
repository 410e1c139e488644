// Time-span text and wall-clock seconds of Util.

#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/WallClock.h"
#include "framework/util/NumberCast.h"
#include "framework/util/Util.h"

namespace {

std::string TwoDigits(std::int32_t value) {
  const std::string text = engine::Culture::FormatInt(value);
  return value <= 9 ? "0" + text : text;
}

// The local wall clock in ticks of 100 ns since 0001-01-01 00:00.
std::int64_t LocalTicks() {
  // One reading supplies both the instant and the offset, so the two cannot disagree across a
  // clock or offset change.
  const engine::WallTime now = engine::WallClock::Read();
  static const std::int64_t kEpochMillis = engine::WallClock::DaysSince0001(1970, 1, 1) * 86'400'000;
  // The sum is in milliseconds, with the offset widened to 64 bits before its multiplication;
  // 10,000 ticks make one millisecond.
  return (kEpochMillis + now.unixMillis + std::int64_t{now.utcOffsetSeconds} * 1000) * 10'000;
}

}  // namespace

std::string Util::GetTimeDesc(float second, bool containZero) {
  if (second < 0) second = 0;
  // Negative spans were raised to zero above, so they also show the dashes unless containZero is
  // set.
  if (second == 0 && !containZero) return "--:--";
  const std::int32_t s = SaturatingToInt(second);
  // For 3725 seconds, 3725 % 3600 / 60 gives 2 and 3725 % 60 gives 5, so the text becomes 1:02:05.
  const std::string mm = TwoDigits(s % 3600 / 60);
  const std::string ss = TwoDigits(s % 60);
  if (s < 3600) return mm + ":" + ss;
  if (s < 86400) return engine::Culture::Format("{0}:{1}:{2}", s / 3600, mm, ss);
  const std::int32_t days = s / 86400;
  // Hours are what remains after whole days: 90061 seconds give 1 day and 25 - 24 = 1 hour, shown
  // as 1D 1:01:01.
  return engine::Culture::Format("{0}D {1}:{2}:{3}", days, s / 3600 - days * 24, mm, ss);
}

std::int64_t Util::CurrentSeconds() { return SaturatingToLong(CurrentSecondsOfDouble()); }

double Util::CurrentSecondsOfDouble() { return static_cast<double>(LocalTicks()) / 1e7; }
