#pragma once
// The on-screen joystick as a scene singleton: its object's rectangle is the area the player presses, its
// direct children "Bg" and "Handle" the background and the handle. It reports through plain callbacks:
// OnMoving past the small-move distance, OnSmallMoving within it, OnMoveStop on release.

#include "engine/core/Delegate.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerTargets.h"
#include "features/widgets/JoystickPad.h"
#include "framework/singleton/TQSingletonBehaviour.h"

namespace engine {
class TemplateFields;
}

class VirtualJoystick : public TQSingletonBehaviour<VirtualJoystick>,
                        public JoystickPad,
                        public engine::PressTarget,
                        public engine::DragTarget,
                        public engine::ReleaseTarget {
 public:
  engine::Event<engine::Vec2> OnMoving;
  engine::Event<engine::Vec2> OnSmallMoving;
  engine::Event<> OnMoveStop;

  void SetJoyScale(float scale);
  using JoystickPad::SetJoyVisible;

  void OnPressed(const engine::PointerEvent& data) override;
  void OnDragged(const engine::PointerEvent& data) override;
  void OnReleased(const engine::PointerEvent& data) override;

  void BindFields(engine::TemplateFields& fields) { JoystickPad::BindFields(fields); }

 protected:
  void InitSingleton() override;
  void OnFirstFrame() override;
  void Tick() override { Recenter(); }

 private:
  // The screen point as an area point.
  engine::Vec2 ToArea(engine::Vec2 screenPoint);
  engine::UiRect& Area();
  void Raise(float distance);
};
