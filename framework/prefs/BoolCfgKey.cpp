/*
 * Writes a bool through LocalSave and reads it back from the current preference store directly.
 */
#include "framework/prefs/BoolCfgKey.h"

#include "framework/prefs/LocalSave.h"

namespace Pebblekit {

BoolCfgKey::BoolCfgKey(std::string key, bool defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

void BoolCfgKey::SaveVal(std::string_view key, const bool& val) { LocalSave::SetBool(key, val); }

bool BoolCfgKey::LoadVal(std::string_view key, const bool& defaultVal) {
  const engine::PrefStore& store = engine::PrefStore::Current();
  if (!store.HasKey(key)) return defaultVal;
  // The kind is tested first, so GetInt runs only on an int entry; a stored 2 reads false.
  return store.KindOf(key) == engine::PrefKind::Int && store.GetInt(key) == 1;
}

}  // namespace Pebblekit
