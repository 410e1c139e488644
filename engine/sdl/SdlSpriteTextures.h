#pragma once
// Textures of the sprites that name an image file, loaded on first use from beside their atlas. Without
// an image loader beyond SDL2 itself, image files are BMP; a file that does not load is reported once and
// its sprite is drawn as its colour.

#include <SDL.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/SdlHandles.h"

namespace engine {

struct Sprite;

class SdlSpriteTextures {
 public:
  explicit SdlSpriteTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

  // The sprite's texture, or null for a flat-colour sprite or an image that did not load.
  SDL_Texture* Find(const Sprite& sprite);

 private:
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
  };
  SdlHandle<SDL_Texture> Load(const Sprite& sprite);

  SDL_Renderer& renderer_;
  std::unordered_map<std::string, SdlHandle<SDL_Texture>, PathHash, std::equal_to<>> textures_;
};

}  // namespace engine
