#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  isOn_ = on;
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) { Flip(); }

void Toggle::OnSubmit() { Flip(); }

void Toggle::Flip() {
  if (IsUsable()) SetIsOn(!isOn_);
}

}  // namespace engine
