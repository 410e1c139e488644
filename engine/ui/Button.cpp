#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const ComponentRegistrar<Button> registerButton;
}  // namespace


void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::OnSubmit() { Press(); }

void Button::Press() {
  if (IsUsable()) onClick.Invoke();
}

}  // namespace engine
