/*
 * Runs the joystick pad inside a window: pointer positions are rescaled from screen to parent
 * units, made relative to the window's corner and handed to the JoystickPad base. The outcome is
 * both stored in mIsMove and mMoveSpeed, for code that polls, and sent through OnMoving, for code
 * that listens. Opening the window applies the scale and hides the pad until a press.
 */
#include "features/widgets/VirtualJoystickWindow.h"

#include "engine/camera/Screen.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "features/widgets/PointText.h"

namespace {
const engine::ComponentRegistrar<VirtualJoystickWindow> registerVirtualJoystickWindow;
const engine::ComponentRegistrar<TQArt::VirtualJoystickArtWin> registerVirtualJoystickArtWin;
}  // namespace

void TQArt::VirtualJoystickArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mBg", mBg);
  fields("mHandle", mHandle);
}

void VirtualJoystickWindow::BindFields(engine::TemplateFields& fields) {
  JoystickPad::BindFields(fields);
  fields("mUsed", mUsed);
}

void VirtualJoystickWindow::InitCtrl() {
  // Without an art record the two references stay as they are.
  if (const auto* art = GetComponent<TQArt::VirtualJoystickArtWin>()) {
    _bgRectTrans = art->mBg;
    _handleRectTrans = art->mHandle;
  }
}

void VirtualJoystickWindow::OnPreOpen() {
  SetJoyScale(_joyScale);
  SetJoyVisible(false);
}

engine::UiRect& VirtualJoystickWindow::Area() {
  engine::UiRect* rect = GetComponent<engine::UiRect>();
  // Adds the rectangle when the window has none, so the reference returned is always valid.
  return rect ? *rect : sceneObject().AddComponent<engine::UiRect>();
}

void VirtualJoystickWindow::SetJoyScale(float scale) {
  JoystickPad::SetJoyScale(scale, Area());
  engine::Log::Info(engine::Culture::Format("_minPos {0} _maxPos {1}", PointText(_minPos), PointText(_maxPos)));
}

engine::Vec2 VirtualJoystickWindow::ToArea(engine::Vec2 screenPoint) {
  const auto screenWidth = static_cast<float>(engine::Screen::width());
  const auto screenHeight = static_cast<float>(engine::Screen::height());
  engine::Vec2 parentSize{screenWidth, screenHeight};
  const engine::SceneObject* parent = sceneObject().parent();
  // Without a parent rectangle the size stays that of the screen, and the rescaling below changes
  // nothing.
  if (const engine::UiRect* rect = parent ? parent->GetComponent<engine::UiRect>() : nullptr) parentSize = rect->rectSize();
  const engine::Vec2 inParent{screenPoint.x * parentSize.x / screenWidth, screenPoint.y * parentSize.y / screenHeight};
  // The parent's point measured from the window's lower-left corner.
  const engine::Vec3 at = sceneObject().localPosition();
  // On a 1920x1080 screen with a 960x540 parent, the point (960, 540) becomes (480, 270); a window
  // at (100, 50) whose rectangle starts at (-50, -50) turns that into (430, 270).
  return inParent - engine::Vec2{at.x, at.y} - Area().rect().min();
}

void VirtualJoystickWindow::Raise(float distance) {
  mIsMove = distance > _stopSetDirDistance;
  // Within the small-move distance the stored speed is zero, yet the event still carries the
  // direction.
  mMoveSpeed = mIsMove ? MoveDir : engine::Vec2{};
  OnMoving.Invoke(true, mIsMove, MoveDir);
}

void VirtualJoystickWindow::OnPressed(const engine::PointerEvent& data) {
  if (!mUsed) return;
  Raise(PressAt(ToArea(data.position)));
  SetJoyVisible(true);
}

void VirtualJoystickWindow::OnDragged(const engine::PointerEvent& data) {
  if (!mUsed) return;
  Raise(DragTo(ToArea(data.position)));
}

void VirtualJoystickWindow::OnReleased(const engine::PointerEvent&) {
  if (!mUsed) return;
  Release();
  SetJoyVisible(false);
  // The stored state is cleared before the event, so a listener reading the fields already sees
  // the joystick at rest.
  mMoveSpeed = {};
  mIsMove = false;
  OnMoving.Invoke(false, false, {});
}
