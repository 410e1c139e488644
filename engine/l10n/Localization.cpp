/*
 * Answers term lookups from a lazily loaded table and a language choice kept in the preference
 * store. Each lookup goes through LoadedTable, which rereads the text when the resources
 * generation changes, and through CurrentLanguage, which checks the stored choice against the
 * enabled languages. Failed lookups fall back step by step, to another language's text and then to
 * the term itself, with WarnOnce limiting the log.
 */
#include "engine/l10n/Localization.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct LocalizationState {
  std::optional<TermsTable> table;
  // The assets root the table was read from.
  unsigned generation = 0;
  std::optional<std::vector<std::string>> enabled;
  // (language, term) pairs already warned about.
  std::set<std::pair<std::string, std::string>> warned;
  Event<> changed;
};

LocalizationState& State() {
  static LocalizationState state;
  return state;
}

// Stores the new generation, and an empty table on failure, so a missing file is logged once per
// generation and not on every lookup. A reload replaces the table's contents, so views into its
// texts must not be kept across one.
const TermsTable& LoadedTable() {
  LocalizationState& state = State();
  if (!state.table || state.generation != Resources::Generation()) {
    state.generation = Resources::Generation();
    state.warned.clear();
    const auto text = Resources::LoadText(Localization::TERMS_PATH);
    if (text) {
      state.table = TermsTable::Parse(Localization::TERMS_PATH, *text);
    } else {
      Log::Error("Localization: no terms table at " + std::string(Localization::TERMS_PATH) +
                 "; every term shows its own name");
      state.table = TermsTable();
    }
  }
  return *state.table;
}

// The insertion reports true only for a new pair, so later calls with the same language and term
// log nothing.
void WarnOnce(std::string_view term, const std::string& language, const std::string& message) {
  if (State().warned.emplace(language, std::string(term)).second) Log::Warning(message);
}

}  // namespace

std::string Localization::CurrentLanguage() {
  const PrefStore& store = PrefStore::Current();
  const std::vector<std::string>& enabled = EnabledLanguages();
  // A value of another kind counts as no remembered language. A remembered language that is not
  // enabled is passed over but left in the store, so it applies again once enabled.
  if (store.KindOf(CURRENT_LANGUAGE_KEY) == PrefKind::Text) {
    std::string remembered = store.GetString(CURRENT_LANGUAGE_KEY);
    if (!remembered.empty() && (enabled.empty() || IsEnabled(remembered))) return remembered;
  }
  return enabled.empty() ? std::string(DEFAULT_LANGUAGE) : enabled.front();
}

bool Localization::SetCurrentLanguage(std::string_view language) {
  // Read before the store is written; afterwards the comparison below would find no change.
  const std::string previous = CurrentLanguage();
  if (!EnabledLanguages().empty() && !IsEnabled(language)) {
    Log::Warning("Localization: language " + std::string(language) + " is not enabled; it stays " + previous);
    return false;
  }
  // Written even when the language is the current one, which turns a mere fallback into a
  // remembered choice without raising the event.
  PrefStore::Current().SetString(CURRENT_LANGUAGE_KEY, language);
  if (previous != language) State().changed.Invoke();
  return true;
}

const std::vector<std::string>& Localization::EnabledLanguages() {
  const LocalizationState& state = State();
  // A list that was set but is empty still replaces the table's languages; callers treat it as no
  // restriction.
  return state.enabled ? *state.enabled : LoadedTable().Languages();
}

void Localization::SetEnabledLanguages(std::vector<std::string> languages) { State().enabled = std::move(languages); }

bool Localization::IsEnabled(std::string_view language) {
  const std::vector<std::string>& enabled = EnabledLanguages();
  return std::find(enabled.begin(), enabled.end(), language) != enabled.end();
}

bool Localization::HasTerm(std::string_view term) { return LoadedTable().HasTerm(term); }

std::optional<std::string> Localization::FindTranslation(std::string_view term) {
  const TermsTable& table = LoadedTable();
  if (!table.HasTerm(term)) return std::nullopt;
  const std::string language = CurrentLanguage();
  // An enabled language may have no column in the table; the search below then supplies the text.
  // HasTerm has passed, so Find returns a value in both places.
  if (const auto index = table.LanguageIndex(language)) {
    const auto text = table.Find(term, *index);
    if (!text->empty()) return std::string(*text);
  }
  // Goes through the table's columns, not the enabled list: with columns English and French and an
  // empty French cell, a French player gets the English text.
  for (std::size_t other = 0; other < table.Languages().size(); ++other) {
    const auto text = table.Find(term, other);
    if (!text->empty()) {
      WarnOnce(term, language,
               "Localization: \"" + std::string(term) + "\" has no " + language + " text; showing the " +
                   table.Languages()[other] + " text");
      return std::string(*text);
    }
  }
  // A term whose cells are all empty ends here, the same result as a missing term.
  return std::nullopt;
}

std::string Localization::GetTranslation(std::string_view term) {
  if (auto text = FindTranslation(term)) return std::move(*text);
  WarnOnce(term, CurrentLanguage(), "Localization: missing term \"" + std::string(term) + "\"; showing its name");
  return std::string(term);
}

Event<>& Localization::LanguageChanged() { return State().changed; }

const TermsTable& Localization::Table() { return LoadedTable(); }

void Localization::Reset() { State() = LocalizationState{}; }

}  // namespace engine
