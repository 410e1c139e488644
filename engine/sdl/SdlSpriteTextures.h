#pragma once
// Textures of the sprites that name an image file, loaded on first use from beside their atlas, and of
// the textures that name one below the resources root, read by SDL2_image (SVG drawn at the sprite's size,
// PNG, BMP); a file that does not load is reported once and its picture is drawn as a colour.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/SdlHandles.h"

namespace engine {

struct Sprite;
struct Texture;

class SdlSpriteTextures {
 public:
  explicit SdlSpriteTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

  // The sprite's texture, or null for a flat-colour sprite or an image that did not load.
  SDL_Texture* Find(const Sprite& sprite);
  // The texture's image, or null when it names none or it did not load.
  SDL_Texture* Find(const Texture& texture);

 private:
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
  };
  using Cache = std::unordered_map<std::string, SdlHandle<SDL_Texture>, PathHash, std::equal_to<>>;
  // At the given size for vector images (0: the image's own).
  SdlHandle<SDL_Texture> Load(const std::string& owner, const std::filesystem::path& file, int width, int height);

  SDL_Renderer& renderer_;
  // By sprite path, and by the texture's image path.
  Cache textures_;
  Cache images_;
};

}  // namespace engine
