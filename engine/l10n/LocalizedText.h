#pragma once
// A template's localised label: keeps the text label on its object showing a term in the current
// language, from when the object is enabled and again whenever the language changes.

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class TemplateFields;

class LocalizedText : public Component {
 public:
  // The term shown; its translation is set as written.
  std::string mTerm;

  void BindFields(TemplateFields& fields);
  // Shows the term's current translation (nothing when the object has no text label).
  void Refresh();

 protected:
  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace engine
