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

Rect ScreenRect(const SceneObject& object, const Rect& local) {
  const Vec3 corners[4] = {
      object.LocalToWorld({local.x, local.y, 0.0f}),
      object.LocalToWorld({local.x + local.width, local.y, 0.0f}),
      object.LocalToWorld({local.x, local.y + local.height, 0.0f}),
      object.LocalToWorld({local.x + local.width, local.y + local.height, 0.0f}),
  };
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void Collect(const SceneObject& object, float alpha, std::vector<WidgetDraw>& out) {
  if (const FadeGroup* group = object.GetComponent<FadeGroup>(); group && group->enabled()) {
    alpha *= group->alpha();
  }
  if (alpha <= 0.0f) return;
  if (Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->enabled()) {
    out.push_back({graphic, ScreenRect(object, graphic->uiRect().rect()), alpha});
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const SceneObject& child = object.GetChild(i);
    if (!child.IsActiveSelf() || child.IsDestroyed()) continue;
    if (const Canvas* nested = child.GetComponent<Canvas>(); nested && nested->enabled()) continue;
    Collect(child, alpha, out);
  }
}

}  // namespace

void Renderer::RenderFrame() {
  using Ms = std::chrono::duration<double, std::milli>;
  const auto start = std::chrono::steady_clock::now();
  Canvas::Topmost(canvases_);
  BeginFrame();
  DrawWorld();
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) DrawCanvas(**it);
  for (const GuiLabel& label : ImmediateGui::Labels()) DrawLabel(label);
  EndFrame();
  ++frameIndex_;
  const double frameMs = lastStart_ ? Ms(start - *lastStart_).count() : 0.0;
  FrameCosts::Record({Ms(std::chrono::steady_clock::now() - start).count(), frameMs});
  lastStart_ = start;
}

void Renderer::CollectWidgets(const Canvas& canvas, std::vector<WidgetDraw>& out) {
  out.clear();
  const SceneObject& root = canvas.sceneObject();
  if (!root.IsActiveInTree()) return;
  // Groups above the canvas count too.
  const float above = root.parent() ? FadeGroup::EffectiveAlpha(*root.parent()) : 1.0f;
  Collect(root, above, out);
}

}  // namespace engine
