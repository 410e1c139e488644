#pragma once
// Opacity and input switches for a UI subtree: alpha, whether its widgets can be used, and whether the
// pointer can hit them at all.

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;
class TemplateFields;

class FadeGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksPointer() const { return blocksPointer_; }
  void SetBlocksPointer(bool blocks) { blocksPointer_ = blocks; }
  void BindFields(TemplateFields& fields);

  // Whether every enabled group on the object and above it lets its widgets be used, or be hit.
  static bool AllowsInteraction(const SceneObject& object);
  static bool AllowsPointer(const SceneObject& object);
  // The product of the alphas of the enabled groups on the object and above it.
  static float EffectiveAlpha(const SceneObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksPointer_ = true;
};

}  // namespace engine
