/*
 * Keeps a list of strings as one text, using StoredText to join and cut it.
 */
#include "framework/prefs/StrListCfgKey.h"

#include "framework/prefs/StoredText.h"

namespace Pebblekit {

StrListCfgKey::StrListCfgKey(std::string key, std::vector<std::string> defaultVal)
    : CfgKey(std::move(key), std::move(defaultVal)) {
  Load();
}

void StrListCfgKey::SaveVal(std::string_view key, const std::vector<std::string>& val) {
  engine::PrefStore::Current().SetString(key, StoredText::Join(val, ",,"));
}

std::vector<std::string> StrListCfgKey::LoadVal(std::string_view key, const std::vector<std::string>& defaultVal) {
  const engine::PrefStore& store = engine::PrefStore::Current();
  // The default is for an absent key only. Text that is present but has no non-empty piece, such
  // as ",,", gives an empty list.
  if (!store.HasKey(key)) return defaultVal;
  return StoredText::Split(store.GetString(key), ",,", false);
}

}  // namespace Pebblekit
