#pragma once
// Shadow pictures at the very pixel size and opacity they are drawn at: the software renderer copies
// such a picture several times faster than one it has to stretch or fade. Pictures a frame did not ask
// for are let go at its end; a picture too large to keep is not made.

#include <SDL.h>

#include <compare>
#include <map>
#include <vector>

#include "engine/render/ShadowMode.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

class SdlShadowPictures {
 public:
  // The largest picture made, in pixels.
  static constexpr int kMostPixels = 512 * 512;

  explicit SdlShadowPictures(SDL_Renderer& renderer) : renderer_(renderer) {}

  // The mode's picture (Hard or HardAndSoft) of that size with that opacity; null when it would be too
  // large or SDL cannot make it.
  SDL_Texture* Get(ShadowMode mode, int width, int height, Uint8 alpha);
  // Lets go of the pictures not asked for since the last call.
  void EndFrame();

 private:
  struct Key {
    ShadowMode mode;
    int width;
    int height;
    Uint8 alpha;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    SdlHandle<SDL_Texture> texture;
    bool used = false;
  };

  SDL_Renderer& renderer_;
  std::map<Key, Entry> pictures_;
  std::vector<Uint32> pixels_;
};

}  // namespace engine
