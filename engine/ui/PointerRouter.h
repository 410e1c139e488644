#pragma once
// The UI event system: finds the topmost widget under the pointer and routes press, release, enter,
// exit, drag, click (with its click count) and submit to it. A widget is hit when its Graphic is a raycast
// target, its object is active and no canvas group above it stops raycasts; an event goes to the first
// object, from the hit one up through its parents, with an active and enabled handler for it.
// Touch rules: the pointer enters widgets while pressed and leaves them all when released.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class SceneObject;

// One frame of the primary pointer.
struct PointerFrame {
  Vec2 position;
  bool down = false;  // went down this frame
  bool held = false;
  bool up = false;  // went up this frame
};

class PointerRouter {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;
  // Unscaled seconds between two presses of one widget that count as one more click.
  static constexpr double kClickInterval = 0.3;

  // The topmost widget under the screen point, or none.
  static SceneObject* CastRay(Vec2 screenPoint);
  // Every widget under the screen point, topmost first.
  static void CastRayAll(Vec2 screenPoint, std::vector<SceneObject*>& hits);
  // A widget is under the point, or this frame's press landed on one (which may have closed since).
  static bool IsPointerOverUI(Vec2 screenPoint);
  // Whether this frame's press landed on a widget on one of the layers (a bit per layer), even one that a
  // click of the same frame has closed.
  static bool PressLandedThisFrame(std::int32_t layers = ~std::int32_t{0});

  // Routes one frame of the pointer; a frame with neither press, hold nor release does nothing.
  static void Process(const PointerFrame& frame);
  // Frame phase: this frame's primary pointer from the input module.
  static void ProcessInput();

  // A press and a release at the point within one frame.
  static void Tap(Vec2 screenPoint);
  // Taps the centre of the object's rectangle; true when the widget hit there is the object or lies
  // inside it. An object without a rectangle is not tapped.
  static bool TapObject(const SceneObject& object);
  // TapObject of the object at the scene path: a root's name, then child names, separated by "/"
  // ("UIRoot/NormalCanvas/Win_MainWindow/btnShop"). A path that leads nowhere is logged and not tapped.
  static bool TapPath(std::string_view path);

  // The widget that took the last press, when it handles submit; submit goes to it.
  static SceneObject* currentSelected();
  static void SetSelected(SceneObject* object);
  static void Submit();

  // Pixels the pointer must move from its press before a drag starts.
  static float dragThreshold();
  static void SetDragThreshold(float pixels);

  // Forgets the pointer's state, the selection and the enabled canvases and graphics; for tests, after a
  // scene reset.
  static void Reset();
};

}  // namespace engine
