/*
 * Sends drawing into a texture sized from the logical screen, the renderer's scale and the
 * requested shares, then lays that texture over the whole screen. End belongs after a Begin that
 * returned true: it copies the picture without checking that there is one. The picture and its
 * size outlive the pair of calls, so unchanged sizes reuse one texture, and a failed creation is
 * tried again at the next Begin.
 */
#include "engine/sdl/ScaledTarget.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool ScaledTarget::Begin(float shareX, float shareY) {
  if (shareX >= 1.0f && shareY >= 1.0f) return false;
  int logicalWidth = 0, logicalHeight = 0;
  SDL_RenderGetLogicalSize(&renderer_, &logicalWidth, &logicalHeight);
  if (logicalWidth <= 0 || logicalHeight <= 0) {
    if (SDL_GetRendererOutputSize(&renderer_, &logicalWidth, &logicalHeight) != 0) return false;
  }
  float pixelsX = 1.0f, pixelsY = 1.0f;
  SDL_RenderGetScale(&renderer_, &pixelsX, &pixelsY);
  // A logical width of 1920 at 0.5 pixels per unit and a share of 0.5 gives 480 pixels. Shares
  // above 1 count as 1, and tiny ones still give one pixel.
  const auto pixels = [](int logical, float perLogical, float share) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(logical) * perLogical * std::min(share, 1.0f))));
  };
  const int width = pixels(logicalWidth, pixelsX, shareX), height = pixels(logicalHeight, pixelsY, shareY);
  if (!picture_ || width != width_ || height != height_) {
    picture_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    width_ = width;
    height_ = height;
    if (!picture_) return false;
    SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_BLEND);
  }
  if (SDL_SetRenderTarget(&renderer_, picture_.get()) != 0) return false;
  // Set after the target switch, because SDL gives a texture target a scale of its own. With 480
  // pixels for 1920 units it is 0.25.
  SDL_RenderSetScale(&renderer_, static_cast<float>(width) / static_cast<float>(logicalWidth),
                     static_cast<float>(height) / static_cast<float>(logicalHeight));
  // A kept picture still holds its last drawing. Clearing to transparent also lets the screen show
  // through wherever nothing is drawn.
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
  SDL_RenderClear(&renderer_);
  return true;
}

void ScaledTarget::End() {
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_RenderCopy(&renderer_, picture_.get(), nullptr, nullptr);
}

}  // namespace engine
