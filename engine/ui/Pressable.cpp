/*
 * Turns the pointer's press, release, enter and exit events into two flags and works out the
 * selection state from them on request. Nothing is cached, so a change of the switch or of a fade
 * group shows at the next query.
 */
#include "engine/ui/Pressable.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/FadeGroup.h"

namespace engine {

bool Pressable::IsInteractable() const { return interactable_ && FadeGroup::AllowsInteraction(sceneObject()); }

void Pressable::BindFields(TemplateFields& fields) { fields("interactable", interactable_); }

// Disabled outranks the pointer. A press held while the pointer slides off reads Normal, and
// Pressed again once it returns.
Pressable::SelectionState Pressable::selectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Pressable::OnPressed(const PointerEvent&) { pointerDown_ = true; }

void Pressable::OnReleased(const PointerEvent&) { pointerDown_ = false; }

void Pressable::OnEntered(const PointerEvent&) { pointerInside_ = true; }

void Pressable::OnExited(const PointerEvent&) { pointerInside_ = false; }

// An inactive widget hears no release or exit, so flags left set would still read as pressed when
// it comes back.
void Pressable::OnDeactivated() {
  pointerDown_ = false;
  pointerInside_ = false;
}

}  // namespace engine
