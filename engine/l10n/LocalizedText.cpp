/*
 * Keeps a text label in step with the current language. The component listens for language changes
 * only while active, and removes the same object and method pair that it added.
 */
#include "engine/l10n/LocalizedText.h"

#include "engine/l10n/Localization.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
const ComponentRegistrar<LocalizedText> registerLocalizedText;
}  // namespace

void LocalizedText::BindFields(TemplateFields& fields) { fields("mTerm", mTerm); }

void LocalizedText::Refresh() {
  if (Text* label = GetComponent<Text>()) label->SetText(Localization::GetTranslation(mTerm));
}

void LocalizedText::OnActivated() {
  Localization::LanguageChanged().Add({this, &LocalizedText::Refresh});
  // Catches up at once, since a language change while inactive did not reach this object.
  Refresh();
}

void LocalizedText::OnDeactivated() { Localization::LanguageChanged().Remove({this, &LocalizedText::Refresh}); }

}  // namespace engine
