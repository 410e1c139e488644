#pragma once
// What draws a frame: begin, the world, the enabled UI canvases from the lowest layer to the topmost, the
// frame's immediate-mode labels in call order, end. The player's render phase runs one frame of the
// active renderer, which measures what the frame cost it (FrameCosts).

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;
struct GuiLabel;

// One widget to draw: its graphic, its rectangle in screen pixels from the bottom left, the opacity of the
// canvas groups over it, and the screen pixels one of its own units spans (1 on a screen canvas).
struct WidgetDraw {
  const Graphic* graphic = nullptr;
  Rect screenRect;
  float groupAlpha = 1.0f;
  float unitScale = 1.0f;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Begin, the world, every enabled canvas in layer order, the immediate-mode labels, end.
  void RenderFrame();
  std::uint64_t frameIndex() const { return frameIndex_; }

  // The active, enabled widgets of the canvas in drawing order: parents before their children, earlier
  // siblings before later ones. Subtrees of other enabled canvases are left to those canvases; widgets
  // whose groups hide them entirely are left out, as are those of a world canvas not wholly in front of
  // the world camera.
  static void CollectWidgets(const Canvas& canvas, std::vector<WidgetDraw>& out);

 protected:
  virtual void BeginFrame() = 0;
  // The scene's shapes through the world camera (WorldDrawing), under the UI.
  virtual void DrawWorld() = 0;
  virtual void DrawCanvas(const Canvas& canvas) = 0;
  virtual void DrawLabel(const GuiLabel& label) = 0;
  virtual void EndFrame() = 0;

 private:
  std::vector<Canvas*> canvases_;
  std::uint64_t frameIndex_ = 0;
  std::optional<std::chrono::steady_clock::time_point> lastStart_;
};

}  // namespace engine
