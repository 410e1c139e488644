/*
 * Passes a 64-bit integer key to LocalSave, which keeps it as text.
 */
#include "framework/prefs/LongCfgKey.h"

#include "framework/prefs/LocalSave.h"

namespace Pebblekit {

// Load belongs in this body: during base construction a virtual call would not reach LongCfgKey's
// overrides.
LongCfgKey::LongCfgKey(std::string key, std::int64_t defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

void LongCfgKey::SaveVal(std::string_view key, const std::int64_t& val) { LocalSave::SetLong(key, val); }

std::int64_t LongCfgKey::LoadVal(std::string_view key, const std::int64_t& defaultVal) {
  return LocalSave::GetLong(key, defaultVal);
}

}  // namespace Pebblekit
