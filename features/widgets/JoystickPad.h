#pragma once
// The design both on-screen joysticks share: a round background placed under the finger (kept inside the
// area), a handle that follows the finger within the background's radius, and the direction they report.
// Points are area points: pixels from the lower-left corner of the area's rectangle. The background and
// the handle are children of the area.

#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"

namespace engine {
class TemplateFields;
}

class JoystickPad {
 public:
  engine::Vec2 MoveDir;
  // Report a clamped, normalised direction instead of the raw offset.
  bool _normalDis = true;
  int _limitRangeOffset = 0;
  // Handle distances up to this count as small moves.
  float _stopSetDirDistance = 10.0f;
  float _joyScale = 1.0f;
  float _joyMoveRadius = 128.0f;
  float _joystickRadius = 64.0f;
  bool _isFollowHandle = false;
  // Game time of the last drag.
  float _lastDagTime = 0.0f;
  float _resetCenterAfterSecs = -1.0f;
  float _hideAlpha = 0.0f;
  float _showAlpha = 0.2f;
  engine::Ref<engine::UiRect> _bgRectTrans;
  engine::Ref<engine::UiRect> _handleRectTrans;
  engine::Vec2 _minPos;
  engine::Vec2 _maxPos;

  float JoyMoveRadius() const { return _joyMoveRadius * _joyScale; }
  float JoystickRadius() const { return _joystickRadius * _joyScale; }
  void IsFollowHandle(bool follow) { _isFollowHandle = follow; }
  void ResetCenterAfterSecs(float seconds) { _resetCenterAfterSecs = seconds; }

  // Sizes the background and the handle and the range of the background's centre inside the area.
  void SetJoyScale(float scale, const engine::UiRect& area);
  // The opacity of the background's and the handle's fade groups.
  void SetJoyVisible(bool shown) const;

  // The distance of the reported point from the centre.
  float PressAt(engine::Vec2 point);
  float DragTo(engine::Vec2 point);
  void Release() { MoveDir = {}; }
  // Every frame: with follow on, the background re-centres on the handle after a rest without drags.
  void Recenter();

  // Game seconds since start.
  static float Now();
  // The vector's direction; zero for a vector too short to have one.
  static engine::Vec2 Normalized(engine::Vec2 v);

  void BindFields(engine::TemplateFields& fields);

 private:
  engine::Vec2 Center() const;
  engine::Vec2 HandlePoint() const;
  void Place(const engine::Ref<engine::UiRect>& rect, engine::Vec2 point) const;
  engine::Vec2 ClampCenter(engine::Vec2 point) const;
  // The point, pulled in to the background's radius around its centre.
  engine::Vec2 WithinRadius(engine::Vec2 point) const;
  float Report(engine::Vec2 handle, engine::Vec2 center);

  // The area's lower-left corner in its own space.
  engine::Vec2 areaOrigin_;
};
