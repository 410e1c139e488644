#pragma once
// Adds (on) or removes a window's click handler on a button of its art record; nothing without a button.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

template <typename W>
void BindClick(const engine::Ref<engine::Button>& button, W* target, void (W::*handler)(), bool on) {
  if (!button) return;
  if (on) {
    button->onClick.Add({target, handler});
  } else {
    button->onClick.Remove({target, handler});
  }
}
