/*
 * Hands the term straight to the engine's translation lookup.
 */
#include "shell/ScriptLocalization.h"

#include "engine/l10n/Localization.h"

std::string ScriptLocalization::Get(std::string_view term) { return engine::Localization::GetTranslation(term); }
