#pragma once
// Text drawn by SDL2_ttf, one white texture per text, pixel size, wrap width and look (bold, how wrapped
// lines align), tinted when drawn.
// Textures stay while they are drawn; one not drawn for a while is dropped, so changing texts (counters)
// do not pile up. Looking up a cached text allocates nothing.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/sdl/SdlHandles.h"

namespace engine {

// How a text's wrapped lines align and whether it is bold.
struct SdlTextLook {
  int wrapAlign = TTF_WRAPPED_ALIGN_CENTER;
  bool bold = false;
  friend auto operator<=>(const SdlTextLook&, const SdlTextLook&) = default;
};

class SdlTextCache {
 public:
  using Look = SdlTextLook;

  struct Texture {
    SDL_Texture* texture = nullptr;  // null when the text could not be drawn
    int width = 0;
    int height = 0;
  };

  // `fontPath` is opened per pixel size on first use; without it no text is drawn.
  SdlTextCache(SDL_Renderer& renderer, std::string fontPath);

  // The text at the pixel size, wrapped at `wrapWidth` pixels (0: one line).
  Texture Get(std::string_view text, int pixelSize, int wrapWidth, Look look = {});
  // The text's size in pixels on one line; zero when it cannot be measured.
  SDL_Point Measure(std::string_view text, int pixelSize, bool bold);
  // Ends a frame: drops the textures not used for a while.
  void EndFrame();

 private:
  struct Entry {
    SdlHandle<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using Texts = std::unordered_map<std::string, Entry, TextHash, std::equal_to<>>;

  TTF_Font* Font(int pixelSize);
  Entry Render(std::string_view text, int pixelSize, int wrapWidth, Look look);

  SDL_Renderer& renderer_;
  std::string fontPath_;
  bool fontFailed_ = false;
  std::map<int, SdlHandle<TTF_Font>> fonts_;
  std::map<std::tuple<int, int, Look>, Texts> texts_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
