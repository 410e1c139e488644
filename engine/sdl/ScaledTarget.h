#pragma once
// Drawing at a share of the screen's resolution: between Begin and End everything goes into a picture of
// that share of the logical screen's size in the window's own pixels (so a share below 1 fills fewer
// pixels), which End stretches smoothly over the logical screen. The picture is kept while its size stays.

#include <SDL.h>

#include "engine/sdl/SdlHandles.h"

namespace engine {

class ScaledTarget {
 public:
  explicit ScaledTarget(SDL_Renderer& renderer) : renderer_(renderer) {}

  // Whether drawing now goes into the picture: not when both shares are 1 or more, nor when the renderer
  // cannot draw into pictures. Coordinates stay those of the logical screen.
  bool Begin(float shareX, float shareY);
  // Back to the screen, with the picture stretched over it.
  void End();

 private:
  SDL_Renderer& renderer_;
  SdlHandle<SDL_Texture> picture_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
