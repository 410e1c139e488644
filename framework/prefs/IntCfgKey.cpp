/*
 * Passes a 32-bit int key's reads and writes to the store through LocalSave.
 */
#include "framework/prefs/IntCfgKey.h"

#include "framework/prefs/LocalSave.h"

namespace Pebblekit {

// Calling Load after the base is built lets virtual calls reach IntCfgKey's own overrides.
IntCfgKey::IntCfgKey(std::string key, std::int32_t defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

void IntCfgKey::SaveVal(std::string_view key, const std::int32_t& val) { LocalSave::SetInt(key, val); }

std::int32_t IntCfgKey::LoadVal(std::string_view key, const std::int32_t& defaultVal) {
  return LocalSave::GetInt(key, defaultVal);
}

}  // namespace Pebblekit
