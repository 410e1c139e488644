/*
 * Passes a string key's reads and writes to LocalSave with no conversion.
 */
#include "framework/prefs/StringCfgKey.h"

#include "framework/prefs/LocalSave.h"

namespace Pebblekit {

StringCfgKey::StringCfgKey(std::string key, std::string defaultVal) : CfgKey(std::move(key), std::move(defaultVal)) {
  // Runs after base construction, so virtual calls made from here reach StringCfgKey's overrides.
  Load();
}

void StringCfgKey::SaveVal(std::string_view key, const std::string& val) { LocalSave::SetString(key, val); }

std::string StringCfgKey::LoadVal(std::string_view key, const std::string& defaultVal) {
  return LocalSave::GetString(key, defaultVal);
}

}  // namespace Pebblekit
