/*
 * Gives typed static access to the current preference store, asking for that store anew on each
 * call instead of keeping a reference. Ints, floats and strings pass straight through, bools
 * travel as ints, and doubles and 64-bit integers travel as text.
 */
#include "framework/prefs/LocalSave.h"

#include "engine/core/Culture.h"
#include "engine/prefs/PrefStore.h"

namespace Pebblekit {

namespace {
engine::PrefStore& Store() { return engine::PrefStore::Current(); }
}  // namespace

std::int32_t LocalSave::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Store().GetInt(key, defaultValue);
}
void LocalSave::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }

float LocalSave::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void LocalSave::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void LocalSave::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
  // A stored 2 reads as false, even when the default is true.
  return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void LocalSave::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

double LocalSave::GetDouble(std::string_view key, double defaultValue) {
  // The default takes the same route through text as a stored value, so it also comes back with at
  // most 15 digits: one third returns as 0.333333333333333.
  const std::string text = Store().GetString(key, engine::Culture::FormatDouble(defaultValue));
  return engine::Culture::ParseDoubleClamped(text).value_or(0.0);
}
void LocalSave::SetDouble(std::string_view key, double value) {
  // This local outlives the SetString call, so a result that points into it stays valid there.
  engine::Culture::NumberText text;
  Store().SetString(key, engine::Culture::FormatDoubleIn(text, value));
}

std::int64_t LocalSave::GetLong(std::string_view key, std::int64_t defaultValue) {
  const std::string text = Store().GetString(key, engine::Culture::FormatInt(defaultValue));
  // With a default of 7, an absent entry supplies "7" and reads 7, while a stored "abc" reads 0.
  return engine::Culture::ParseLong(text).value_or(0);
}
void LocalSave::SetLong(std::string_view key, std::int64_t value) {
  Store().SetString(key, engine::Culture::FormatInt(value));
}

bool LocalSave::HasKey(std::string_view key) { return Store().HasKey(key); }
void LocalSave::DeleteAll() { Store().DeleteAll(); }

}  // namespace Pebblekit
