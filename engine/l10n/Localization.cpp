#include "engine/l10n/Localization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace engine {
namespace {

struct LocalizationState {
  std::vector<std::string> enabled;
  Event<> changed;
};

LocalizationState& State() {
  static LocalizationState state;
  return state;
}

}  // namespace

std::string Localization::CurrentLanguage() {
  const PrefStore& store = PrefStore::Current();
  const LocalizationState& state = State();
  if (store.KindOf(CURRENT_LANGUAGE_KEY) == PrefKind::Text) {
    std::string remembered = store.GetString(CURRENT_LANGUAGE_KEY);
    if (!remembered.empty() && (state.enabled.empty() || IsEnabled(remembered))) return remembered;
  }
  return state.enabled.empty() ? std::string(DEFAULT_LANGUAGE) : state.enabled.front();
}

void Localization::SetCurrentLanguage(std::string_view language) {
  if (!State().enabled.empty() && !IsEnabled(language)) {
    Log::Warning("Localization: language " + std::string(language) + " is not enabled; it stays " + CurrentLanguage());
    return;
  }
  PrefStore::Current().SetString(CURRENT_LANGUAGE_KEY, language);
  State().changed.Invoke();
}

const std::vector<std::string>& Localization::EnabledLanguages() { return State().enabled; }

void Localization::SetEnabledLanguages(std::vector<std::string> languages) { State().enabled = std::move(languages); }

bool Localization::IsEnabled(std::string_view language) {
  const auto& enabled = State().enabled;
  return std::find(enabled.begin(), enabled.end(), language) != enabled.end();
}

Event<>& Localization::LanguageChanged() { return State().changed; }

void Localization::Reset() { State() = LocalizationState{}; }

}  // namespace engine
