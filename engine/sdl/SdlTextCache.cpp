/*
 * Turns strings into white textures and keeps them in a two-level map, first by pixel size, wrap
 * width and look, then by the text itself. A lookup that misses renders through a font that is
 * opened once per pixel size, and every lookup stamps its entry with the current frame number.
 * That number moves only in EndFrame, which also sweeps out stale entries, so it has to be called
 * once per frame for the ages to count frames.
 */
#include "engine/sdl/SdlTextCache.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Frames a text may go undrawn before its texture is dropped.
constexpr std::uint64_t kKeepFrames = 300;

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer& renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {}

TTF_Font* SdlTextCache::Font(int pixelSize) {
  // One failed open counts for all sizes: later calls return null at once, even for a size opened
  // earlier, so the warning is logged a single time.
  if (fontFailed_) return nullptr;
  if (const auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second.get();
  SdlHandle<TTF_Font> font(TTF_OpenFont(fontPath_.c_str(), pixelSize));
  if (!font) {
    fontFailed_ = true;
    Log::Warning("Cannot open the font " + fontPath_ + " (" + TTF_GetError() + "); texts are not drawn");
    return nullptr;
  }
  return fonts_.emplace(pixelSize, std::move(font)).first->second.get();
}

SdlTextCache::Entry SdlTextCache::Render(std::string_view text, int pixelSize, int wrapWidth, Look look) {
  Entry entry;
  TTF_Font* font = Font(pixelSize);
  if (!font) return entry;
  // Fonts are shared by every look; set it before each drawing.
  TTF_SetFontStyle(font, look.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontWrappedAlign(font, look.wrapAlign);
  const std::string line(text);
  SdlHandle<SDL_Surface> surface(
      TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth)));
  if (!surface) {
    Log::Warning("Cannot draw the text \"" + line + "\": " + TTF_GetError());
    return entry;
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (!entry.texture) return entry;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.width = surface->w;
  entry.height = surface->h;
  return entry;
}

SdlTextCache::Texture SdlTextCache::Get(std::string_view text, int pixelSize, int wrapWidth, Look look) {
  Texts& texts = texts_[{pixelSize, wrapWidth, look}];
  auto found = texts.find(text);
  // A failed render is stored as well, with a null texture, so the same text is not tried and
  // logged again on each frame.
  if (found == texts.end()) found = texts.emplace(std::string(text), Render(text, pixelSize, wrapWidth, look)).first;
  Entry& entry = found->second;
  entry.lastUsed = frame_;
  return {entry.texture.get(), entry.width, entry.height};
}

SDL_Point SdlTextCache::Measure(std::string_view text, int pixelSize, bool bold) {
  SDL_Point size{0, 0};
  TTF_Font* font = Font(pixelSize);
  if (!font) return size;
  TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  if (TTF_SizeUTF8(font, std::string(text).c_str(), &size.x, &size.y) != 0) return {0, 0};
  return size;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  // The sweep runs every 300th frame, so a text last used at frame 10 survives the one at 300 (age
  // 290) and goes at 600 (age 590).
  if (frame_ % kKeepFrames != 0) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    std::erase_if(it->second, [this](const auto& text) { return frame_ - text.second.lastUsed > kKeepFrames; });
    it = it->second.empty() ? texts_.erase(it) : std::next(it);
  }
}

}  // namespace engine
