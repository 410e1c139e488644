#pragma once
// An on/off switch: a click or a submit flips it while it is usable; onValueChanged hears every change.

#include "engine/core/Delegate.h"
#include "engine/ui/Pressable.h"

namespace engine {

class Toggle : public Pressable, public ClickTarget, public SubmitTarget {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  void BindFields(TemplateFields& fields);

  void OnClicked(const PointerEvent& data) override;
  void OnSubmitted() override;

 private:
  void Flip();

  bool isOn_ = false;
};

}  // namespace engine
