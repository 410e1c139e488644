#pragma once
// The primary pointer (mouse button 0 or the first touch), in screen pixels from the bottom left.
// The backend, a test or a bot feeds presses, moves and releases at any time; the frame loop applies
// what came since the last frame at the start of each frame, so one frame sees one pointer state.
// A press and a release within one frame give a frame that saw both the press and the release.
// Named buttons ("Fire1") are fed by name the same way; a frame sees which went down since the last one.

#include <functional>
#include <string_view>

#include "engine/math/Vec2.h"

namespace engine {

class Input {
 public:
  // Whether the pointer is over a UI element; answered by the UI event system once it is there.
  using OverUITest = std::function<bool(Vec2 position)>;

  // The pointer went down this frame.
  static bool PointerDown();
  // The pointer is held.
  static bool PointerHeld();
  // The pointer went up this frame.
  static bool PointerUp();
  static Vec2 PointerPosition();
  // False while no test is set.
  static bool IsPointerOverUI();
  static void SetOverUITest(OverUITest test);

  // Feeding. A press while held and a release while not held are ignored.
  static void Press(Vec2 position);
  static void Move(Vec2 position);
  static void Release(Vec2 position);

  // A named button went down this frame.
  static bool ButtonWentDown(std::string_view name);
  static void FeedButton(std::string_view name);

  // Called by the frame loop at the start of every frame.
  static void BeginFrame();
  // Releases the pointer and the buttons, forgets fed events and the over-UI test; for tests.
  static void Reset();
};

}  // namespace engine
