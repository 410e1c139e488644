#pragma once
// What the UI event system tells a widget about the pointer, and the handler interfaces a component
// implements to hear it. A handler runs only while its component is active and enabled.

#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

struct PointerEventData {
  // Screen pixels from the bottom left.
  Vector2 position;
  Vector2 pressPosition;
  // Movement since the last event of this press.
  Vector2 delta;
  // Presses on the same widget less than the click interval apart count up: 2 for a double click.
  int clickCount = 0;
  // Unscaled time of the last press.
  double clickTime = 0.0;
  bool dragging = false;
  // The topmost widget under the pointer, the one that took the press, and the one under the pointer
  // when the press began.
  SceneObject* pointerCurrentRaycast = nullptr;
  SceneObject* pointerPress = nullptr;
  SceneObject* rawPointerPress = nullptr;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit() = 0;
};

}  // namespace engine
