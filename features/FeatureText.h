#pragma once
// A table or code text in the current language: its translation when the terms table has one, else the
// text as written.

#include <string>
#include <string_view>

#include "engine/l10n/Localization.h"

inline std::string FeatureText(std::string_view text) {
  return engine::Localization::FindTranslation(text).value_or(std::string(text));
}
