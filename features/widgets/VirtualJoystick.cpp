/*
 * Feeds pointer events, converted to points of the object's rectangle, into the JoystickPad base
 * and passes the resulting direction on to listeners. The distance returned by the pad picks which
 * of the two movement events is raised. The pad is scaled and hidden on the first frame, then
 * shown only between press and release.
 */
#include "features/widgets/VirtualJoystick.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace {
const engine::ComponentRegistrar<VirtualJoystick> registerVirtualJoystick;
}  // namespace

void VirtualJoystick::InitSingleton() {
  const engine::SceneObject& object = sceneObject();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const engine::SceneObject& child = object.GetChild(i);
    // A reference that is already set is kept, so among children of the same name the first one
    // with a rectangle counts.
    if (child.name() == "Bg" && !_bgRectTrans) _bgRectTrans = child.GetComponent<engine::UiRect>();
    if (child.name() == "Handle" && !_handleRectTrans) _handleRectTrans = child.GetComponent<engine::UiRect>();
  }
}

void VirtualJoystick::OnFirstFrame() {
  SetJoyScale(_joyScale);
  SetJoyVisible(false);
}

engine::UiRect& VirtualJoystick::Area() {
  engine::UiRect* rect = GetComponent<engine::UiRect>();
  // A missing rectangle is added here, so callers always get a valid reference and later calls
  // find the same component.
  return rect ? *rect : sceneObject().AddComponent<engine::UiRect>();
}

void VirtualJoystick::SetJoyScale(float scale) { JoystickPad::SetJoyScale(scale, Area()); }

engine::Vec2 VirtualJoystick::ToArea(engine::Vec2 screenPoint) {
  const engine::UiRect& area = Area();
  // Moves the origin to the lower-left corner: with a rectangle minimum of (-100, -100), the local
  // point (0, 0) becomes (100, 100).
  return area.ScreenPointToLocalPoint(screenPoint) - area.rect().min();
}

void VirtualJoystick::Raise(float distance) {
  // A distance equal to the limit still counts as a small move.
  if (distance > _stopSetDirDistance) {
    OnMoving.Invoke(MoveDir);
  } else {
    OnSmallMoving.Invoke(MoveDir);
  }
}

void VirtualJoystick::OnPressed(const engine::PointerEvent& data) {
  Raise(PressAt(ToArea(data.position)));
  SetJoyVisible(true);
}

void VirtualJoystick::OnDragged(const engine::PointerEvent& data) { Raise(DragTo(ToArea(data.position))); }

void VirtualJoystick::OnReleased(const engine::PointerEvent&) {
  Release();
  SetJoyVisible(false);
  // Listeners hear of the stop last, when the pad is already released and hidden.
  OnMoveStop.Invoke();
}
