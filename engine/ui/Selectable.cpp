/*
 * Works out a control's state from two pointer flags and whether it may be used. Pointer events
 * only set or clear the flags; selectionState() derives the answer on each call.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(sceneObject()); }

void Selectable::BindFields(TemplateFields& fields) { fields("interactable", interactable_); }

// The order is the priority. A press dragged off the control reads Normal, and Pressed again if
// the pointer returns before release.
Selectable::SelectionState Selectable::selectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) { pointerDown_ = true; }

void Selectable::OnPointerUp(const PointerEventData&) { pointerDown_ = false; }

void Selectable::OnPointerEnter(const PointerEventData&) { pointerInside_ = true; }

void Selectable::OnPointerExit(const PointerEventData&) { pointerInside_ = false; }

// Drops a press or hover in progress, so it does not carry over to the next enable.
void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
}

}  // namespace engine
