#pragma once
// Counts the minutes played, on scaled time, up to 300 over the app's life, remembers the UTC date of
// the first run and the days to the first later day seen, and sends a design event per counted minute.

#include <string_view>

#include "engine/core/WallClock.h"
#include "sdk/bootstrap/SingletonBehaviour.h"

namespace Kestrel::Bundles::Internal {

class ZKSDKTime : public SingletonBehaviour<ZKSDKTime> {
 public:
  static constexpr int MINUTES = 60;
  static constexpr int TIME_LIMIT = 300;
  static constexpr std::string_view MINUTES_EVENT = "minutes";
  static constexpr std::string_view THOUSAND_MINUTES_EVENT = "minutes_thousand";
  static constexpr std::string_view COUNT_MINUTE_KEY = "ZKSDK_COUNT_MINUTE_KEY";
  static constexpr std::string_view FIRST_ZKSDK_TIME_KEY = "ZKSDK_FIRST_TIME_KEY";
  static constexpr std::string_view COUNT_DAY_KEY = "ZKSDK_COUNT_DAY_KEY";
  // "minutes" goes out only below this count, and only on the first day.
  static constexpr int FIRST_DAY_EVENT_LIMIT = 50;

  int CountMinutes() const { return m_countMinutes; }

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void SetCountMinutes(int value);
  void SetFirstTime(const engine::DateTime& value);
  void SetCountDayKey(int value);
  int CheckDay() const;
  void LogMinutesEvent() const;

  int m_countMinutes = 0;
  engine::DateTime m_firstTime;
  int m_countDayKey = 0;
  float countTime = 0.0f;
};

}  // namespace Kestrel::Bundles::Internal
