#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::OnSubmit() { Press(); }

void Button::Press() {
  if (IsUsable()) onClick.Invoke();
}

}  // namespace engine
