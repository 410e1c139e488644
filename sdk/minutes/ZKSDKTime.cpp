/*
 * Counts minutes of play across sessions and reports each one as an event. The count, the
 * first-run date and the day number live in the preferences, and the setters write field and
 * preference together so that the two agree. OnFirstFrame restores them before Tick counts on.
 */
#include "sdk/minutes/ZKSDKTime.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"
#include "sdk/settings/SDKBundle.h"

namespace Kestrel::Bundles::Internal {
namespace {

engine::DateTime TodayUtc() {
  const engine::DateTime now = engine::WallClock::NowUtc();
  return engine::DateTime{now.year, now.month, now.day};
}

}  // namespace

void ZKSDKTime::OnFirstFrame() {
  engine::PrefStore& prefs = engine::PrefStore::Current();
  m_countDayKey = prefs.GetInt(COUNT_DAY_KEY, 0);
  // The default of -1 tells a first run from a stored count of 0.
  m_countMinutes = prefs.GetInt(COUNT_MINUTE_KEY, -1);
  if (m_countMinutes < 0) {
    SetFirstTime(TodayUtc());
    SetCountMinutes(0);
    LogMinutesEvent();
  } else {
    const std::string stored =
        prefs.GetString(FIRST_ZKSDK_TIME_KEY, engine::Culture::FormatGeneralDateTime(TodayUtc()));
    if (const auto parsed = engine::Culture::ParseDateTime(stored)) {
      m_firstTime = *parsed;
    } else {
      engine::Log::Warning("Stored first-run date does not parse: \"" + stored + "\"; counting from today");
      SetFirstTime(TodayUtc());
    }
  }
  // A day number above 0 is final: if the first check after day 0 finds 2 days, 2 is stored and
  // not worked out again.
  if (m_countDayKey <= 0) SetCountDayKey(CheckDay());
}

void ZKSDKTime::Tick() {
  // At the limit counting, events and the day check below all stop.
  if (m_countMinutes >= TIME_LIMIT) return;
  countTime += engine::Time::frameDelta();
  if (countTime < MINUTES) return;
  // The rest of this frame's time is dropped.
  countTime = 0.0f;
  // The event reads the new count, so this goes first. The day check follows the event, so the
  // minute that discovers a new day is still reported as first-day play.
  SetCountMinutes(m_countMinutes + 1);
  LogMinutesEvent();
  if (m_countDayKey <= 0) SetCountDayKey(CheckDay());
}

void ZKSDKTime::SetCountMinutes(int value) {
  m_countMinutes = value;
  engine::PrefStore::Current().SetInt(COUNT_MINUTE_KEY, value);
}

void ZKSDKTime::SetFirstTime(const engine::DateTime& value) {
  m_firstTime = value;
  engine::PrefStore::Current().SetString(FIRST_ZKSDK_TIME_KEY, engine::Culture::FormatGeneralDateTime(value));
}

void ZKSDKTime::SetCountDayKey(int value) {
  m_countDayKey = value;
  engine::PrefStore::Current().SetInt(COUNT_DAY_KEY, value);
}

int ZKSDKTime::CheckDay() const {
  // Both sides are normally midnights, so 1 to 3 March is 172,800 seconds, or 2 days. A clock set
  // back gives a negative number, which callers treat like day 0.
  const std::int64_t seconds = engine::WallClock::ToSecondsSince0001(TodayUtc()) -
                               engine::WallClock::ToSecondsSince0001(m_firstTime);
  return static_cast<int>(seconds / 86400);  // whole days, truncated towards zero
}

void ZKSDKTime::LogMinutesEvent() const {
  SDKBundle::TrackCustomEvent(THOUSAND_MINUTES_EVENT, {m_countMinutes});
  if (m_countDayKey <= 0 && m_countMinutes < FIRST_DAY_EVENT_LIMIT) {
    SDKBundle::TrackCustomEvent(MINUTES_EVENT, {m_countMinutes});
  }
}

}  // namespace Kestrel::Bundles::Internal
