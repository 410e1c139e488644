#pragma once
// The base of drawn widgets (images, texts): a colour and whether the pointer can hit it. Its rectangle is
// the UiRect of its object, added when missing.


#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"

namespace engine {

class TemplateFields;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool pointerTarget() const { return pointerTarget_; }
  void SetPointerTarget(bool target) { pointerTarget_ = target; }

  UiRect& uiRect();
  void BindFields(TemplateFields& fields);

  // The graphics that are active and enabled, in no particular order, for the event system's hit test;
  // after a scene reset it may hold handles that read as empty.
  static const std::vector<Ref<Graphic>>& Enabled();
  // Forgets every graphic; for tests, after a scene reset.
  static void ClearRegistry();

 protected:
  // Subclasses that override these call the base.
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  bool pointerTarget_ = true;
  Ref<UiRect> rect_;
  static constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);
  std::size_t registryIndex_ = kNotRegistered;
};

}  // namespace engine
