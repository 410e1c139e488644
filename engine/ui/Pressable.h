#pragma once
// The base of widgets the player works (buttons, toggles): an interactable switch and the pointer's
// press and hover state over it.

#include "engine/scene/Component.h"
#include "engine/ui/PointerTargets.h"

namespace engine {

class TemplateFields;

class Pressable : public Component,
                   public PressTarget,
                   public ReleaseTarget,
                   public EnterTarget,
                   public ExitTarget {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own switch and every canvas group above it allow use.
  bool IsInteractable() const;
  // Active, enabled and interactable.
  bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
  bool isPointerDown() const { return pointerDown_; }
  bool isPointerInside() const { return pointerInside_; }
  SelectionState selectionState() const;
  void BindFields(TemplateFields& fields);

  void OnPressed(const PointerEvent& data) override;
  void OnReleased(const PointerEvent& data) override;
  void OnEntered(const PointerEvent& data) override;
  void OnExited(const PointerEvent& data) override;

 protected:
  void OnDeactivated() override;

 private:
  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace engine
