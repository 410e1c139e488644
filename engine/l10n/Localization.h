#pragma once
// The localisation library: the translation of a term in the current language, from the terms table
// "Localization/Terms" under the assets root (read on first use, and again after the root changed; term,
// then one column per language);
// the enabled languages (the table's language columns, in order, unless set otherwise); get and set of
// the current language, which the library remembers itself in the preference store (key
// "L10n_CurrentLanguage"), so a choice survives a restart.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/l10n/TermsTable.h"

namespace engine {

class Localization {
 public:
  static constexpr std::string_view CURRENT_LANGUAGE_KEY = "L10n_CurrentLanguage";
  static constexpr std::string_view DEFAULT_LANGUAGE = "English";
  static constexpr std::string_view TERMS_PATH = "Localization/Terms";

  // The remembered language when it is enabled (or nothing is enabled); else the first enabled language;
  // else "English".
  static std::string CurrentLanguage();
  // Remembers the language and raises LanguageChanged when it differs from the current one. A language
  // that is not enabled, while some are, is refused with a warning (false).
  static bool SetCurrentLanguage(std::string_view language);

  // The languages the game offers, by name, in order.
  static const std::vector<std::string>& EnabledLanguages();
  // Offers these languages instead of the table's.
  static void SetEnabledLanguages(std::vector<std::string> languages);
  static bool IsEnabled(std::string_view language);

  static bool HasTerm(std::string_view term);
  // The term's text in the current language; when that language has none, the text of the table's
  // first language that has one (with a warning). None when the table has no text for the term.
  static std::optional<std::string> FindTranslation(std::string_view term);
  // Never empty-handed: FindTranslation, or else the term itself with a warning. Texts come as written;
  // nothing is formatted. Each fault is warned about once per term and language.
  static std::string GetTranslation(std::string_view term);

  // Raised after the current language changed.
  static Event<>& LanguageChanged();

  // The terms table as read.
  static const TermsTable& Table();
  // Forgets the table, the enabled languages set, the warnings given and the listeners (the remembered
  // language stays in the store); the next use reads the table again. For tests.
  static void Reset();
};

}  // namespace engine
