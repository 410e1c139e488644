/*
 * Reads the time as Unix milliseconds with a UTC offset, from an installed source or else the
 * system, and converts it to and from calendar fields. The conversions count from 0001-01-01 and
 * know nothing of time zones; the offset is added where a local time is asked for. FakeWallClock
 * works backwards, storing the Unix time at which the local clock shows the given date.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace engine {
namespace {

WallClock::Source& CurrentSource() {
  static WallClock::Source source;
  return source;
}

WallTime SystemNow() {
  using namespace std::chrono;
  const std::int64_t millis =
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  const std::time_t secs = static_cast<std::time_t>(millis / 1000);
  std::tm local{};
  localtime_r(&secs, &local);
  // The offset is the one in force at this moment, daylight saving included.
  return {millis, static_cast<std::int32_t>(local.tm_gmtoff)};
}

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;

// Rounds down where C++ division truncates towards zero, so times before an epoch land in the
// right day: -1 / 86400 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

WallTime WallClock::Read() {
  const Source& source = CurrentSource();
  return source ? source() : SystemNow();
}

void WallClock::SetSource(Source source) { CurrentSource() = std::move(source); }

std::int64_t WallClock::DaysSince0001(int year, int month, int day) {
  // Days-from-civil, shifted so that 0001-01-01 is day 0.
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  // Years here start in March, which puts the leap day last, and the calendar repeats every 400
  // years, or 146097 days.
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (month + 9) % 12;
  // March is mp 0. The fraction gives the days before the month: 0 for March, 31 for April, 61 for
  // May.
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 2000-03-01 the era is 5 and doe is 0, giving 11017 here and 730179 once counted from year
  // 1.
  const std::int64_t daysFrom1970 = era * 146097 + doe - 719468;
  return daysFrom1970 + kUnixEpochDays;
}

DateTime WallClock::FromSecondsSince0001(std::int64_t seconds) {
  const std::int64_t days = FloorDiv(seconds, 86400);
  std::int64_t rem = seconds - days * 86400;
  const std::int64_t z = days - kUnixEpochDays + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing. The last term keeps day 146096, the era's final leap
  // day, in year 399 instead of 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  DateTime dt;
  dt.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  dt.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the March-based year, so their calendar year is one later.
  dt.year = static_cast<int>(yoe + era * 400 + (dt.month <= 2 ? 1 : 0));
  dt.hour = static_cast<int>(rem / 3600);
  rem %= 3600;
  dt.minute = static_cast<int>(rem / 60);
  dt.second = static_cast<int>(rem % 60);
  return dt;
}

std::int64_t WallClock::ToSecondsSince0001(const DateTime& dt) {
  return DaysSince0001(dt.year, dt.month, dt.day) * 86400 + dt.hour * 3600 + dt.minute * 60 +
         dt.second;
}

namespace {

DateTime FromMillis(std::int64_t millisSince0001) {
  const std::int64_t secs = FloorDiv(millisSince0001, 1000);
  DateTime dt = WallClock::FromSecondsSince0001(secs);
  dt.millisecond = static_cast<int>(millisSince0001 - secs * 1000);
  return dt;
}

constexpr std::int64_t kEpochMillis = kUnixEpochDays * 86400 * 1000;

}  // namespace

DateTime WallClock::NowLocal() {
  const WallTime now = Read();
  return FromMillis(kEpochMillis + now.unixMillis + std::int64_t{now.utcOffsetSeconds} * 1000);
}

DateTime WallClock::NowUtc() { return FromMillis(kEpochMillis + Read().unixMillis); }

std::int64_t WallClock::LocalSecondsSince0001() {
  const WallTime now = Read();
  // The offset is in whole seconds, so adding it after the rounding gives the same result as
  // before it.
  return FloorDiv(kEpochMillis + now.unixMillis, 1000) + now.utcOffsetSeconds;
}

std::int64_t WallClock::UtcSecondsSince0001() {
  return FloorDiv(kEpochMillis + Read().unixMillis, 1000);
}

FakeWallClock::FakeWallClock(const DateTime& local, std::int32_t utcOffsetSeconds) {
  // Must precede SetLocal, which subtracts this offset.
  now_.utcOffsetSeconds = utcOffsetSeconds;
  SetLocal(local);
  WallClock::SetSource([this] { return now_; });
}

// An empty source sends Read back to the system clock, not to a source installed earlier.
FakeWallClock::~FakeWallClock() { WallClock::SetSource({}); }

void FakeWallClock::SetLocal(const DateTime& local) {
  const std::int64_t localMillis =
      WallClock::ToSecondsSince0001(local) * 1000 + local.millisecond;
  now_.unixMillis = localMillis - kEpochMillis - std::int64_t{now_.utcOffsetSeconds} * 1000;
}

void FakeWallClock::Advance(double seconds) {
  // Fractions of a millisecond are dropped, so 0.0015 adds 1.
  now_.unixMillis += static_cast<std::int64_t>(seconds * 1000.0);
}

}  // namespace engine
