#pragma once
// Draws the world and then the UI canvases into an SDL renderer whose logical size is the screen's. The
// world is the world camera's view (WorldDrawing) on its background colour, filled as SDL geometry, runs
// of one texture and opacity at a time. Canvases: images as their sprite (its image file, else its
// colour) tinted by their colour, filled from the left when filled; texts
// centred in their rectangle; raw images as the UV part of their texture's image file (else their colour)
// tinted by their colour. Everything is faded by the canvas groups over it. Immediate-mode labels come
// last, aligned and clipped in their rectangle; the renderer measures their texts while it lives.
// The display settings' shadows lie over the floor (round ones as pictures of their exact size), and a world camera that follows the render scale is
// drawn at that share of the resolution and stretched to the screen.

#include <SDL.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowDrawing.h"
#include "engine/render/WorldDrawing.h"
#include "engine/sdl/SdlShadowPictures.h"
#include "engine/sdl/SdlSpriteTextures.h"
#include "engine/sdl/ScaledTarget.h"
#include "engine/sdl/SdlTextCache.h"

namespace engine {

class Image;
class TextureImage;
class Text;

class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(SDL_Renderer& renderer, int logicalWidth, int logicalHeight, std::string fontPath);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

 protected:
  void BeginFrame() override;
  void DrawWorld() override;
  void DrawCanvas(const Canvas& canvas) override;
  void DrawLabel(const GuiLabel& label) override;
  void EndFrame() override;

 private:
  void DrawTriangles(std::span<const WorldTriangle> triangles);
  void DrawShadows(std::span<const ShadowTriangle> shadows, std::span<const ShadowRect> rects, ShadowMode mode);
  // The mode's shadow picture, made on first use; null when SDL cannot make it.
  SDL_Texture* ShadowPicture(ShadowMode mode);
  // The triangles from `first` up to the next of another texture; the index after them.
  std::size_t DrawRun(std::span<const WorldTriangle> triangles, std::size_t first);
  // A screen rectangle (from the bottom left) in SDL's space (from the top left).
  SDL_FRect ToTarget(const Rect& rect) const;
  void DrawImage(const Image& image, const WidgetDraw& widget);
  void DrawTextureImage(const TextureImage& image, const WidgetDraw& widget);
  // The UV part of the texture into the target, tinted; without a texture, the tint as a flat colour.
  void DrawPicture(SDL_Texture* texture, Rect uv, const SDL_FRect& target, Color tint);
  void DrawText(const Text& text, const WidgetDraw& widget);
  // A font size in the window's pixels.
  int PixelSize(float fontSize) const;

  SDL_Renderer& renderer_;
  int logicalHeight_;
  SdlSpriteTextures sprites_;
  SdlTextCache texts_;
  std::vector<WidgetDraw> widgets_;
  WorldDrawing world_;
  ShadowDrawing shadows_;
  ScaledTarget scaled_;
  SdlShadowPictures pictures_;
  std::vector<SDL_Vertex> vertices_;
  SdlHandle<SDL_Texture> hardShadow_;
  SdlHandle<SDL_Texture> softShadow_;
  float pixelScale_ = 1.0f;
  // This frame's clear already filled the logical screen with the world camera's background.
  bool backgroundCleared_ = false;
};

}  // namespace engine
