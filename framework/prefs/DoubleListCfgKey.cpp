/*
 * Supplies the formatter and parser for doubles, while StoredText does the joining, cutting and
 * defaulting.
 */
#include "framework/prefs/DoubleListCfgKey.h"

#include "engine/core/Culture.h"
#include "framework/prefs/StoredText.h"

namespace Pebblekit {

DoubleListCfgKey::DoubleListCfgKey(std::string key, std::vector<double> defaultVal)
    : CfgKey(std::move(key), std::move(defaultVal)) {
  Load();
}

void DoubleListCfgKey::SaveVal(std::string_view key, const std::vector<double>& val) {
  StoredText::SaveNumbers(key, val, [](double v) { return engine::Culture::FormatDouble(v); });
}

std::vector<double> DoubleListCfgKey::LoadVal(std::string_view key, const std::vector<double>& defaultVal) {
  // A piece the parser rejects is left out, so the result can be shorter than the stored list:
  // "1.5,x,2" reads as 1.5 and 2.
  return StoredText::LoadNumbers(key, defaultVal,
                                 [](std::string_view t) { return engine::Culture::ParseDoubleClamped(t); });
}

}  // namespace Pebblekit
