#pragma once
// The on-screen joystick as a window: the window's rectangle is the area, its art record names the
// background and the handle. It reports through one event (pressed, moving, direction) and ignores all
// pointer input while mUsed is off, as it is unless a template or a product turns it on.

#include "engine/core/Delegate.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerTargets.h"
#include "features/widgets/JoystickPad.h"
#include "features/widgets/VirtualJoystickArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

namespace engine {
class TemplateFields;
}

class VirtualJoystickWindow : public BaseWindowWrapper<VirtualJoystickWindow>,
                              public JoystickPad,
                              public engine::PressTarget,
                              public engine::DragTarget,
                              public engine::ReleaseTarget {
 public:
  // Pressed, moving past the small-move distance, direction.
  engine::Event<bool, bool, engine::Vec2> OnMoving;
  bool mIsMove = false;
  engine::Vec2 mMoveSpeed;
  bool mUsed = false;

  void SetJoyScale(float scale);
  using JoystickPad::SetJoyVisible;

  void InitCtrl() override;
  void OnPreOpen() override;
  void LogicUpdate() override { Recenter(); }

  void OnPressed(const engine::PointerEvent& data) override;
  void OnDragged(const engine::PointerEvent& data) override;
  void OnReleased(const engine::PointerEvent& data) override;

  void BindFields(engine::TemplateFields& fields);

 private:
  // The screen point rescaled to the parent's rectangle, as an area point.
  engine::Vec2 ToArea(engine::Vec2 screenPoint);
  engine::UiRect& Area();
  void Raise(float distance);
};
