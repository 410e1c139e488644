#pragma once
// Owning handles for the SDL objects the windowed backend keeps.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

template <typename T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

}  // namespace engine
