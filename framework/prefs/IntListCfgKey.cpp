/*
 * Supplies the formatter and parser for ints, while StoredText does the joining, cutting and
 * defaulting.
 */
#include "framework/prefs/IntListCfgKey.h"

#include "engine/core/Culture.h"
#include "framework/prefs/StoredText.h"

namespace Pebblekit {

IntListCfgKey::IntListCfgKey(std::string key, std::vector<std::int32_t> defaultVal)
    : CfgKey(std::move(key), std::move(defaultVal)) {
  Load();
}

void IntListCfgKey::SaveVal(std::string_view key, const std::vector<std::int32_t>& val) {
  StoredText::SaveNumbers(key, val, [](std::int32_t v) { return engine::Culture::FormatInt(v); });
}

std::vector<std::int32_t> IntListCfgKey::LoadVal(std::string_view key, const std::vector<std::int32_t>& defaultVal) {
  // "4,x,7" reads as 4 and 7. Text such as "x", where nothing parses, gives an empty list, because
  // only absent or blank text brings the default.
  return StoredText::LoadNumbers(key, defaultVal, [](std::string_view t) { return engine::Culture::ParseInt(t); });
}

}  // namespace Pebblekit
