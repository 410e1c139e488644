#pragma once
// Immediate-mode labels: components call Label from their OnDrawLabels, which the player runs every frame in
// the render phase. The frame's labels are drawn by the active renderer after the UI canvases and stay
// readable until the next frame's GUI pass begins; nothing carries over into the next frame.
// GUI rectangles are in screen pixels from the screen's top left, y downward.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

struct GuiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  friend constexpr bool operator==(GuiRect a, GuiRect b) = default;
};

// Where the text sits inside its rectangle.
enum class GuiAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct GuiStyle {
  int fontSize = 14;
  bool bold = false;
  Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
  GuiAlignment alignment = GuiAlignment::UpperLeft;
  // Long texts wrap at the rectangle's width.
  bool wordWrap = true;
  friend bool operator==(const GuiStyle& a, const GuiStyle& b) = default;
};

struct GuiLabel {
  GuiRect rect;
  std::string text;
  GuiStyle style;
};

class ImmediateGui {
 public:
  // The size of the text on one line in the style, in screen pixels.
  using TextMeasure = std::function<Vec2(std::string_view text, const GuiStyle& style)>;

  // Draws the text in the rectangle this frame; the text is clipped to the rectangle.
  static void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style);
  // The text's size on one line: the active renderer's measure, else half the font size per character
  // and one font size high.
  static Vec2 CalcSize(std::string_view text, const GuiStyle& style);

  // The labels of this frame's GUI pass (after the frame: of the last frame), in call order.
  static const std::vector<GuiLabel>& Labels();
  // Starts a frame's GUI pass: the last frame's labels go. The player calls it.
  static void BeginFrame();
  // Set by a renderer that draws text; an empty measure goes back to the estimate.
  static void SetTextMeasure(TextMeasure measure);
  // No labels and the estimated measure; for tests.
  static void Reset();
};

}  // namespace engine
