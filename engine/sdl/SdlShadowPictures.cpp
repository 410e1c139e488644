/*
 * Makes shadow textures on demand and keeps them by mode, size and opacity. Get marks what it
 * hands out, and EndFrame drops the unmarked entries and clears the marks, so a picture survives
 * as long as it is asked for between one EndFrame and the next. Returned pointers belong to the
 * map and may be gone after that call.
 */
#include "engine/sdl/SdlShadowPictures.h"

#include <cmath>

#include "engine/render/ShadowDrawing.h"

namespace engine {

SDL_Texture* SdlShadowPictures::Get(ShadowMode mode, int width, int height, Uint8 alpha) {
  // 600 by 500 is 300000 pixels, above the limit of 262144, so the caller gets null.
  if (width <= 0 || height <= 0 || width * height > kMostPixels) return nullptr;
  // Adds an empty entry for a new key. If creation fails, it stays empty and the next request
  // tries again.
  Entry& entry = pictures_[{mode, width, height, alpha}];
  entry.used = true;
  if (entry.texture) return entry.texture.get();
  entry.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!entry.texture) return nullptr;
  pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const float dy = (static_cast<float>(y) + 0.5f) * (2.0f / static_cast<float>(height)) - 1.0f;
    for (int x = 0; x < width; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) * (2.0f / static_cast<float>(width)) - 1.0f;
      const float opacity = ShadowDrawing::Opacity(mode, std::sqrt(dx * dx + dy * dy));
      // The opacity is baked in: 0.5 at an alpha of 200 stores 100 over black.
      pixels_[static_cast<std::size_t>(y * width + x)] = static_cast<Uint32>(std::lround(opacity * alpha)) << 24;
    }
  }
  SDL_UpdateTexture(entry.texture.get(), nullptr, pixels_.data(), width * static_cast<int>(sizeof(Uint32)));
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  return entry.texture.get();
}

void SdlShadowPictures::EndFrame() {
  std::erase_if(pictures_, [](const auto& item) { return !item.second.used; });
  for (auto& [key, entry] : pictures_) entry.used = false;
}

}  // namespace engine
