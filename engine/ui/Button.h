#pragma once
// A push button: a click or a submit raises onClick while the button is usable.

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
  void OnSubmit() override;

 private:
  void Press();
};

}  // namespace engine
