/*
 * Runs a frame as a fixed sequence of hooks that a concrete renderer fills in, and records what
 * the frame cost. Apart from that, it flattens a canvas's object tree into a list of widgets,
 * carrying the opacity down from parent to child and turning each widget's rectangle into a screen
 * box.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/FrameCosts.h"
#include "engine/render/ImmediateGui.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// The screen box around the widget's rectangle and the pixels one of its units spans; false when a
// corner has no screen place.
bool ScreenRect(const Canvas& canvas, const SceneObject& object, const Rect& local, Rect& box, float& unitScale) {
  // Corners 0 and 1 must stay the two ends of one horizontal edge: the unit scale below is
  // measured between them.
  const Vec2 localCorners[4] = {{local.x, local.y},
                                {local.x + local.width, local.y},
                                {local.x, local.y + local.height},
                                {local.x + local.width, local.y + local.height}};
  Vec2 corners[4];
  for (int k = 0; k < 4; ++k) {
    const Vec3 world = object.LocalToWorld({localCorners[k].x, localCorners[k].y, 0.0f});
    // One failing corner drops the whole widget, and box and unitScale are then left untouched.
    if (!canvas.WorldToScreenPoint(world, corners[k])) return false;
  }
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  box = {minX, minY, maxX - minX, maxY - minY};
  unitScale = 1.0f;
  // An edge 200 units wide that spans 50 pixels gives 0.25; a width of zero keeps 1 and avoids the
  // division.
  if (canvas.inWorld() && local.width > 0.0f) unitScale = (corners[1] - corners[0]).Magnitude() / local.width;
  return true;
}

void Collect(const Canvas& canvas, const SceneObject& object, float alpha, std::vector<WidgetDraw>& out) {
  if (const FadeGroup* group = object.GetComponent<FadeGroup>(); group && group->enabled()) {
    alpha *= group->alpha();
  }
  // Opacities multiply on the way down, so nothing below a zero can show again and the whole
  // subtree is skipped.
  if (alpha <= 0.0f) return;
  if (Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->enabled()) {
    WidgetDraw widget{graphic, {}, alpha, 1.0f};
    // A widget without a screen box is left out, but its children are still visited.
    if (ScreenRect(canvas, object, graphic->uiRect().rect(), widget.screenRect, widget.unitScale)) out.push_back(widget);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const SceneObject& child = object.GetChild(i);
    // The object's own flag is enough here, since every ancestor was checked on the way down,
    // starting with the root.
    if (!child.IsActiveSelf() || child.IsDestroyed()) continue;
    // A nested canvas that is disabled does not stop the walk; its widgets are then collected with
    // this canvas.
    if (const Canvas* nested = child.GetComponent<Canvas>(); nested && nested->enabled()) continue;
    Collect(canvas, child, alpha, out);
  }
}

}  // namespace

void Renderer::RenderFrame() {
  using Ms = std::chrono::duration<double, std::milli>;
  const auto start = std::chrono::steady_clock::now();
  Canvas::Topmost(canvases_);
  BeginFrame();
  DrawWorld();
  // Walked backwards so that the topmost canvas is drawn last, over the others.
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) DrawCanvas(**it);
  for (const GuiLabel& label : ImmediateGui::Labels()) DrawLabel(label);
  EndFrame();
  ++frameIndex_;
  const double frameMs = lastStart_ ? Ms(start - *lastStart_).count() : 0.0;
  FrameCosts::Record({Ms(std::chrono::steady_clock::now() - start).count(), frameMs});
  // Replaced only after frameMs was taken from the previous start.
  lastStart_ = start;
}

void Renderer::CollectWidgets(const Canvas& canvas, std::vector<WidgetDraw>& out) {
  out.clear();
  const SceneObject& root = canvas.sceneObject();
  if (!root.IsActiveInTree()) return;
  // Groups above the canvas count too.
  const float above = root.parent() ? FadeGroup::EffectiveAlpha(*root.parent()) : 1.0f;
  // The root's own group is applied inside Collect, so the opacity passed in starts at its parent;
  // otherwise it would count twice.
  Collect(canvas, root, above, out);
}

}  // namespace engine
