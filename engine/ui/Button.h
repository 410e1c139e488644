#pragma once
// A push button: a click or a submit raises onClick while the button is usable.

#include "engine/core/Delegate.h"
#include "engine/ui/Pressable.h"

namespace engine {

class Button : public Pressable, public ClickTarget, public SubmitTarget {
 public:
  Event<> onClick;

  void OnClicked(const PointerEvent& data) override;
  void OnSubmitted() override;

 private:
  void Press();
};

}  // namespace engine
