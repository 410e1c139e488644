/*
 * Routes a click and a submit through one usability check, so both raise the same event alike.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const ComponentRegistrar<Button> registerButton;
}  // namespace


void Button::OnClicked(const PointerEvent&) { Press(); }

void Button::OnSubmitted() { Press(); }

void Button::Press() {
  if (IsUsable()) onClick.Invoke();
}

}  // namespace engine
