/*
 * Passes a float key's reads and writes to the store through LocalSave.
 */
#include "framework/prefs/FloatCfgKey.h"

#include "framework/prefs/LocalSave.h"

namespace Pebblekit {

// Load waits for this constructor body, where virtual calls already resolve to FloatCfgKey.
FloatCfgKey::FloatCfgKey(std::string key, float defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

void FloatCfgKey::SaveVal(std::string_view key, const float& val) { LocalSave::SetFloat(key, val); }

float FloatCfgKey::LoadVal(std::string_view key, const float& defaultVal) {
  return LocalSave::GetFloat(key, defaultVal);
}

}  // namespace Pebblekit
