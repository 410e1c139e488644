#pragma once
// The localisation library's language state: the enabled languages and the current language, which it
// remembers itself in the preference store (key "L10n_CurrentLanguage"), so a choice survives a restart.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class Localization {
 public:
  static constexpr std::string_view CURRENT_LANGUAGE_KEY = "L10n_CurrentLanguage";
  static constexpr std::string_view DEFAULT_LANGUAGE = "English";

  // The remembered language when it is enabled (or nothing is enabled yet); else the first enabled
  // language; else "English".
  static std::string CurrentLanguage();
  // Remembers the language and raises LanguageChanged. A language that is not enabled, while some are,
  // is refused with a warning.
  static void SetCurrentLanguage(std::string_view language);

  static const std::vector<std::string>& EnabledLanguages();
  static void SetEnabledLanguages(std::vector<std::string> languages);
  static bool IsEnabled(std::string_view language);

  // Raised after the current language was set.
  static Event<>& LanguageChanged();

  // Forgets the enabled languages and the listeners (the remembered language stays in the store); for tests.
  static void Reset();
};

}  // namespace engine
