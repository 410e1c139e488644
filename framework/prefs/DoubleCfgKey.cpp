/*
 * Ties a double-valued key to the text form LocalSave uses for doubles.
 */
#include "framework/prefs/DoubleCfgKey.h"

#include "framework/prefs/LocalSave.h"

namespace Pebblekit {

// Load is called in this constructor because virtual calls made during base construction cannot
// reach this class's overrides.
DoubleCfgKey::DoubleCfgKey(std::string key, double defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

void DoubleCfgKey::SaveVal(std::string_view key, const double& val) { LocalSave::SetDouble(key, val); }

double DoubleCfgKey::LoadVal(std::string_view key, const double& defaultVal) {
  return LocalSave::GetDouble(key, defaultVal);
}

}  // namespace Pebblekit
