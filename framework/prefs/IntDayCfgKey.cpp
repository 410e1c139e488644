/*
 * Saves an int with the local date of writing and yields the default once that date is not
 * today's. Saving and loading both record the date in mDayStr_, which mIsExpired compares with the
 * clock on each call. TryReload relies on that to replace a cached value after midnight.
 */
#include "framework/prefs/IntDayCfgKey.h"

#include "engine/core/Culture.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PrefStore.h"
#include "framework/prefs/StoredText.h"

namespace Pebblekit {

namespace {
std::string Today() { return engine::Culture::FormatDateUnderscore(engine::WallClock::NowLocal()); }
}  // namespace

IntDayCfgKey::IntDayCfgKey(std::string key, std::int32_t defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

bool IntDayCfgKey::mIsExpired() const { return !mDayStr_.empty() && mDayStr_ != Today(); }

void IntDayCfgKey::TryReload() {
  if (_mIsPersistent && mIsExpired()) _val = LoadVal(_key, _defaultVal);
}

void IntDayCfgKey::SaveVal(std::string_view key, const std::int32_t& val) {
  mDayStr_ = Today();
  engine::PrefStore::Current().SetString(key, engine::Culture::Format("{0}__{1}", mDayStr_, val));
}

std::int32_t IntDayCfgKey::LoadVal(std::string_view key, const std::int32_t& defaultVal) {
  const std::vector<std::string> pieces =
      StoredText::Split(engine::PrefStore::Current().GetString(key), "__", false);
  // Empty text, or text that is nothing but separators, carries no day.
  if (pieces.empty()) return defaultVal;
  // Must come before mIsExpired, which reads this field. A text without pieces has already
  // returned, leaving the earlier date in place.
  mDayStr_ = pieces[0];
  if (mIsExpired() || pieces.size() < 2) return defaultVal;
  return engine::Culture::ParseInt(pieces[1]).value_or(defaultVal);
}

}  // namespace Pebblekit
