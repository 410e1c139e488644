/*
 * Sends click and submit through one flip, which does nothing while the toggle is unusable;
 * SetIsOn itself skips that check.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<Toggle> registerToggle;
}  // namespace

void Toggle::BindFields(TemplateFields& fields) {
  Pressable::BindFields(fields);
  fields("isOn", isOn_);
}


void Toggle::SetIsOn(bool on) {
  // An unchanged value raises no event, so a listener may set it again without looping.
  if (isOn_ == on) return;
  isOn_ = on;
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnClicked(const PointerEvent&) { Flip(); }

void Toggle::OnSubmitted() { Flip(); }

void Toggle::Flip() {
  if (IsUsable()) SetIsOn(!isOn_);
}

}  // namespace engine
