#pragma once
// What the UI event system tells a widget about the pointer, and the handler interfaces a component
// implements to hear it. A handler runs only while its component is active and enabled.

#include "engine/math/Vec2.h"

namespace engine {

class SceneObject;

struct PointerEvent {
  // Screen pixels from the bottom left.
  Vec2 position;
  Vec2 pressPosition;
  // Movement since the last event of this press.
  Vec2 delta;
  // Presses on the same widget less than the click interval apart count up: 2 for a double click.
  int clickCount = 0;
  // Unscaled time of the last press.
  double clickTime = 0.0;
  bool dragging = false;
  // The topmost widget under the pointer, the one that took the press, and the one under the pointer
  // when the press began.
  SceneObject* currentHit = nullptr;
  SceneObject* pointerPress = nullptr;
  SceneObject* rawPointerPress = nullptr;
};

class PressTarget {
 public:
  virtual ~PressTarget() = default;
  virtual void OnPressed(const PointerEvent& data) = 0;
};

class ReleaseTarget {
 public:
  virtual ~ReleaseTarget() = default;
  virtual void OnReleased(const PointerEvent& data) = 0;
};

class ClickTarget {
 public:
  virtual ~ClickTarget() = default;
  virtual void OnClicked(const PointerEvent& data) = 0;
};

class EnterTarget {
 public:
  virtual ~EnterTarget() = default;
  virtual void OnEntered(const PointerEvent& data) = 0;
};

class ExitTarget {
 public:
  virtual ~ExitTarget() = default;
  virtual void OnExited(const PointerEvent& data) = 0;
};

class DragTarget {
 public:
  virtual ~DragTarget() = default;
  virtual void OnDragged(const PointerEvent& data) = 0;
};

class SubmitTarget {
 public:
  virtual ~SubmitTarget() = default;
  virtual void OnSubmitted() = 0;
};

}  // namespace engine
