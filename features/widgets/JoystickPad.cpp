/*
 * Turns presses and drags into a direction by moving a background and a handle in an area.
 * SetJoyScale comes first, since it sets the origin and the range that later placing depends on.
 * PressAt and DragTo deal with the background before the handle, because the handle's limit is
 * measured from the background's centre, and then store MoveDir through Report. Recenter is the
 * per-frame step, and Release clears the direction.
 */
#include "features/widgets/JoystickPad.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/FadeGroup.h"

namespace {
constexpr float kShortest = 1e-5f;
}  // namespace

void JoystickPad::BindFields(engine::TemplateFields& fields) {
  fields("_normalDis", _normalDis);
  fields("_limitRangeOffset", _limitRangeOffset);
  fields("_stopSetDirDistance", _stopSetDirDistance);
  fields("_joyScale", _joyScale);
  fields("_joyMoveRadius", _joyMoveRadius);
  fields("_joystickRadius", _joystickRadius);
  fields("_isFollowHandle", _isFollowHandle);
  fields("_resetCenterAfterSecs", _resetCenterAfterSecs);
  fields("_hideAlpha", _hideAlpha);
  fields("_showAlpha", _showAlpha);
}

float JoystickPad::Now() { return static_cast<float>(engine::Time::elapsed()); }

engine::Vec2 JoystickPad::Normalized(engine::Vec2 v) {
  const float length = v.Magnitude();
  return length > kShortest ? v / length : engine::Vec2{};
}

void JoystickPad::SetJoyScale(float scale, const engine::UiRect& area) {
  _joyScale = scale;
  const float bg = 2.0f * _joyMoveRadius * scale;
  const float handle = 2.0f * _joystickRadius * _joyScale;
  if (engine::UiRect* rect = _bgRectTrans.Get()) rect->SetRectSize({bg, bg});
  if (engine::UiRect* rect = _handleRectTrans.Get()) rect->SetRectSize({handle, handle});
  // The product is cut to a whole number and then halved as an integer. With radius 128, scale 1
  // and offset 0, r is 64, so in an area of 800 by 600 the centre ranges from (64, 64) to (736,
  // 536).
  const float r = static_cast<float>(_limitRangeOffset + static_cast<int>(_joyMoveRadius * _joyScale) / 2);
  const engine::Rect bounds = area.rect();
  areaOrigin_ = bounds.min();
  _minPos = {r, r};
  _maxPos = {bounds.width - r, bounds.height - r};
}

void JoystickPad::SetJoyVisible(bool shown) const {
  const float alpha = shown ? _showAlpha : _hideAlpha;
  for (const engine::Ref<engine::UiRect>* rect : {&_bgRectTrans, &_handleRectTrans}) {
    if (!*rect) continue;
    if (engine::FadeGroup* group = (*rect)->GetComponent<engine::FadeGroup>()) group->SetAlpha(alpha);
  }
}

engine::Vec2 JoystickPad::Center() const {
  if (!_bgRectTrans) return {};
  const engine::Vec3 at = _bgRectTrans->sceneObject().localPosition();
  // Subtracting the origin turns a local position into an area point: with a minimum of (-400,
  // -300), local (0, 0) is the point (400, 300). Place adds it back.
  return engine::Vec2{at.x, at.y} - areaOrigin_;
}

engine::Vec2 JoystickPad::HandlePoint() const {
  if (!_handleRectTrans) return {};
  const engine::Vec3 at = _handleRectTrans->sceneObject().localPosition();
  return engine::Vec2{at.x, at.y} - areaOrigin_;
}

void JoystickPad::Place(const engine::Ref<engine::UiRect>& rect, engine::Vec2 point) const {
  if (!rect) return;
  engine::SceneObject& object = rect->sceneObject();
  const engine::Vec2 local = point + areaOrigin_;
  object.SetLocalPosition({local.x, local.y, object.localPosition().z});
}

engine::Vec2 JoystickPad::ClampCenter(engine::Vec2 point) const {
  // A range turned inside out (an area smaller than the background) keeps the centre at its lower bound.
  return {std::max(_minPos.x, std::min(point.x, _maxPos.x)), std::max(_minPos.y, std::min(point.y, _maxPos.y))};
}

engine::Vec2 JoystickPad::WithinRadius(engine::Vec2 point) const {
  const engine::Vec2 center = Center();
  if ((point - center).Magnitude() <= JoyMoveRadius()) return point;
  return center + Normalized(point - center) * JoyMoveRadius();
}

float JoystickPad::Report(engine::Vec2 handle, engine::Vec2 center) {
  const engine::Vec2 offset = handle - center;
  const float distance = offset.Magnitude();
  if (!_normalDis) {
    MoveDir = offset;
  } else {
    const float radius = JoyMoveRadius();
    // At 64 of 128 pixels the share is 0.5; beyond the radius it stays at 1. A zero radius skips
    // the division and gives full strength for any distance above zero.
    const float share = radius > 0.0f ? std::clamp(distance / radius, -1.0f, 1.0f) : (distance > 0.0f ? 1.0f : 0.0f);
    MoveDir = Normalized(offset) * share;
  }
  return distance;
}

float JoystickPad::PressAt(engine::Vec2 point) {
  Place(_bgRectTrans, ClampCenter(point));
  Place(_handleRectTrans, WithinRadius(point));
  return Report(HandlePoint(), Center());
}

float JoystickPad::DragTo(engine::Vec2 point) {
  _lastDagTime = Now();
  const engine::Vec2 center = Center();
  if (_isFollowHandle && (point - center).Magnitude() > JoyMoveRadius()) {
    // The background is pulled just far enough to put the finger on its rim: 200 pixels out at
    // radius 128 moves it by 72. ClampCenter may hold it back, so the handle is still limited
    // below.
    Place(_bgRectTrans, ClampCenter(point - Normalized(point - center) * JoyMoveRadius()));
  }
  Place(_handleRectTrans, WithinRadius(point));
  // The finger's point is reported, not the handle's, so the returned distance and a raw MoveDir
  // can exceed the radius.
  return Report(point, Center());
}

void JoystickPad::Recenter() {
  if (!_isFollowHandle || _resetCenterAfterSecs < 0.0f) return;
  const float now = Now();
  if (now - _lastDagTime <= _resetCenterAfterSecs) return;
  Place(_bgRectTrans, HandlePoint());
  // Restarting the wait keeps the background from being placed again on each following frame.
  _lastDagTime = now;
}
