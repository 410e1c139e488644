/*
 * Finds the SDL texture for a sprite or texture description, loading the image file at the first
 * request and answering from a map afterwards. The maps own the textures, and callers get plain
 * pointers. Failed loads are stored as null too, so a broken file is tried and warned about once
 * per key.
 */
#include "engine/sdl/SdlSpriteTextures.h"

#include <SDL_image.h>

#include <filesystem>

#include "engine/camera/Texture.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

namespace engine {

SDL_Texture* SdlSpriteTextures::Find(const Sprite& sprite) {
  if (sprite.image.empty()) return nullptr;
  auto found = textures_.find(sprite.path);
  if (found == textures_.end()) {
    // A sprite's image is looked up beside the sprite: path ui/panel with image panel.png gives
    // ui/panel.png below the root. The overload for Texture starts at the root itself.
    const std::filesystem::path file =
        Resources::Root() / std::filesystem::path(sprite.path).parent_path() / sprite.image;
    found = textures_.emplace(sprite.path, Load("Sprite " + sprite.path, file, sprite.width, sprite.height)).first;
  }
  return found->second.get();
}

SDL_Texture* SdlSpriteTextures::Find(const Texture& texture) {
  if (texture.image.empty()) return nullptr;
  auto found = images_.find(texture.image);
  if (found == images_.end()) {
    found = images_.emplace(texture.image, Load("Texture " + texture.name, Resources::Root() / texture.image, 0, 0)).first;
  }
  return found->second.get();
}

SdlHandle<SDL_Texture> SdlSpriteTextures::Load(const std::string& owner, const std::filesystem::path& file, int width,
                                               int height) {
  SdlHandle<SDL_Surface> surface;
  // Vector images are rasterised at the sprite's size. Without a size, as for Texture, the general
  // loader takes over.
  if (file.extension() == ".svg" && width > 0 && height > 0) {
    if (SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb")) {
      surface.reset(IMG_LoadSizedSVG_RW(source, width, height));
      // The SVG loader leaves the stream open, so it is closed here.
      SDL_RWclose(source);
    }
  } else {
    surface.reset(IMG_Load(file.string().c_str()));
  }
  if (!surface) {
    Log::Warning(owner + ": cannot load the image " + file.string() + " (" + SDL_GetError() +
                 "); it is drawn as its colour");
    return nullptr;
  }
  SdlHandle<SDL_Texture> texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace engine
