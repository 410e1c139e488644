#pragma once
// The renderer without a screen: draws nothing; the frames it ran are counted (the labels of the last
// frame stay readable from ImmediateGui).

#include "engine/render/Renderer.h"

namespace engine {

class HeadlessRenderer final : public Renderer {
 protected:
  void BeginFrame() override {}
  void DrawWorld() override {}
  void DrawCanvas(const Canvas&) override {}
  void DrawLabel(const GuiLabel&) override {}
  void EndFrame() override {}
};

}  // namespace engine
