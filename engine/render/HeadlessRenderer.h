#pragma once
// The renderer without a screen: draws nothing; the frames it ran are counted.

#include "engine/render/Renderer.h"

namespace engine {

class HeadlessRenderer final : public Renderer {
 protected:
  void BeginFrame() override {}
  void DrawCanvas(const Canvas&) override {}
  void EndFrame() override {}
};

}  // namespace engine
