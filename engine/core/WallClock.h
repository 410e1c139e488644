#pragma once
// Local and UTC wall-clock time; a test can replace the source to move the clock, across midnight too.

#include <cstdint>
#include <functional>

namespace engine {

// A civil date and time of day, without a zone.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// What the clock reads: milliseconds since the Unix epoch in UTC and the local zone's offset at that moment.
struct WallTime {
  std::int64_t unixMillis = 0;
  std::int32_t utcOffsetSeconds = 0;
};

class WallClock {
 public:
  using Source = std::function<WallTime()>;

  static WallTime Read();
  static DateTime NowLocal();
  static DateTime NowUtc();
  // Whole local seconds since 0001-01-01 00:00:00.
  static std::int64_t LocalSecondsSince0001();
  static std::int64_t UtcSecondsSince0001();

  // Replaces the system clock; an empty source restores it.
  static void SetSource(Source source);

  // Calendar helpers (proleptic Gregorian).
  static std::int64_t DaysSince0001(int year, int month, int day);
  static DateTime FromSecondsSince0001(std::int64_t seconds);
  static std::int64_t ToSecondsSince0001(const DateTime& dt);
};

// A settable clock for tests: fixed until moved.
class FakeWallClock {
 public:
  explicit FakeWallClock(const DateTime& local, std::int32_t utcOffsetSeconds = 0);
  ~FakeWallClock();
  FakeWallClock(const FakeWallClock&) = delete;
  FakeWallClock& operator=(const FakeWallClock&) = delete;

  void SetLocal(const DateTime& local);
  void Advance(double seconds);

 private:
  WallTime now_;
};

}  // namespace engine
