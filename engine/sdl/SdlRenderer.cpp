/*
 * Turns a frame into SDL draw calls. BeginFrame reads the scale and clears the output, DrawWorld
 * lays down the floor, the shadows and the other world triangles, DrawCanvas and DrawLabel add
 * widgets and texts, and EndFrame presents the result and tidies the caches. BeginFrame has to
 * come first, since later steps read the pixelScale_ and backgroundCleared_ it sets. Cached
 * textures keep their tint between draws, so images and texts set it anew, and steps that switch
 * the renderer's blending off turn it on again before they return.
 */
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/ImmediateGui.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Clamping comes before the cast, since 1.2 would otherwise become 306 and wrap to 50 in a byte.
// 0.5 gives 127.5, which rounds to 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The tint stays on the texture until it is set again, and textures are shared between widgets, so
// it has to be set right before the copy that needs it.
void Tint(SDL_Texture* texture, Color color) {
  SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

// Whether two triangles, a fan over four corners, cover a rectangle whose sides run along the screen's
// axes; that rectangle.
bool AlongTheAxes(const WorldTriangle& first, const WorldTriangle& second, SDL_FRect& rect) {
  // The fan must be a, b, c and then a, c, d. Corners (0,0), (10,0), (10,5), (0,5) run across
  // first and give a rectangle at (0,0) of 10 by 5; the other winding passes as down. Comparisons
  // are exact, so a slightly turned quad is refused and stays triangles.
  const Vec2 a = first.corners[0], b = first.corners[1], c = first.corners[2], d = second.corners[2];
  if (!(second.corners[0] == a) || !(second.corners[1] == c)) return false;
  const bool across = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
  const bool down = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
  if (!across && !down) return false;
  rect = {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
  return true;
}

bool ClearsToColour(const Camera& camera) {
  return camera.clearMode() == ClearMode::Sky || camera.clearMode() == ClearMode::Colour;
}

}  // namespace

// The logical size set here gives the drawing methods their coordinates, and ToTarget flips
// against the same height.
SdlRenderer::SdlRenderer(SDL_Renderer& renderer, int logicalWidth, int logicalHeight, std::string fontPath)
    : renderer_(renderer),
      logicalHeight_(logicalHeight),
      sprites_(renderer),
      texts_(renderer, std::move(fontPath)),
      scaled_(renderer),
      pictures_(renderer) {
  SDL_RenderSetLogicalSize(&renderer_, logicalWidth, logicalHeight);
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  // Measures at the pixel size the text will be drawn at, then divides by the scale, so that
  // layout gets logical units that match the drawn result. The function captures this object,
  // which ties it to the renderer's lifetime.
  ImmediateGui::SetTextMeasure([this](std::string_view text, const GuiStyle& style) {
    const SDL_Point size = texts_.Measure(text, PixelSize(static_cast<float>(style.fontSize)), style.bold);
    return Vec2{static_cast<float>(size.x) / pixelScale_, static_cast<float>(size.y) / pixelScale_};
  });
}

// The registered function points at this object, so it has to be withdrawn before the text cache
// goes away.
SdlRenderer::~SdlRenderer() { ImmediateGui::SetTextMeasure(nullptr); }

// A font size of 20 at a scale of 1.5 gives 30. The limits keep very small text at one pixel or
// more and bound the size of glyphs asked of the font.
int SdlRenderer::PixelSize(float fontSize) const {
  return std::clamp(static_cast<int>(std::lround(fontSize * pixelScale_)), 1, 512);
}

// On a logical height of 1080, a rectangle at y 100 with height 50 has its top at 150 from the
// bottom, which is 930 from the top.
SDL_FRect SdlRenderer::ToTarget(const Rect& rect) const {
  return {rect.x, static_cast<float>(logicalHeight_) - rect.y - rect.height, rect.width, rect.height};
}

void SdlRenderer::BeginFrame() {
  // Texts are drawn at the window's pixel size, not the logical one, so they stay sharp when scaled.
  float scaleX = 1.0f, scaleY = 1.0f;
  SDL_RenderGetScale(&renderer_, &scaleX, &scaleY);
  // The lower limit keeps the later divisions by this scale finite, even for a tiny window. With
  // unequal scales the smaller one counts.
  pixelScale_ = std::max(0.05f, std::min(scaleX, scaleY));
  // Where the logical screen fills the whole output, the world's background clears it in one pass.
  const Camera* camera = Camera::WorldCamera();
  const bool sky = camera && ClearsToColour(*camera);
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(&renderer_, &outputWidth, &outputHeight);
  // SDL reports the viewport in logical units, so it is multiplied by the scale before it is
  // compared with the output: 1920 units at 0.5 cover 960 pixels. Letterbox bars show up as an
  // offset or as a shortfall here.
  SDL_Rect viewport{};
  SDL_RenderGetViewport(&renderer_, &viewport);
  const bool fills = viewport.x == 0 && viewport.y == 0 &&
                     std::lround(static_cast<float>(viewport.w) * scaleX) >= outputWidth &&
                     std::lround(static_cast<float>(viewport.h) * scaleY) >= outputHeight;
  backgroundCleared_ = sky && fills;
  // SDL_RenderClear ignores the viewport and would colour the letterbox bars too. So unless the
  // logical screen fills the output, the frame starts black and DrawWorld fills in the camera's
  // colour.
  const Color back = backgroundCleared_ ? camera->backgroundColor() : Color{0.0f, 0.0f, 0.0f, 1.0f};
  SDL_SetRenderDrawColor(&renderer_, Channel(back.r), Channel(back.g), Channel(back.b), 255);
  SDL_RenderClear(&renderer_);
}

// Draws without a depth test: what comes later covers what came before, so the order of the calls
// below decides what is on top.
void SdlRenderer::DrawWorld() {
  const Camera* camera = Camera::WorldCamera();
  if (!camera) return;
  // The scaled picture is begun before anything is filled or drawn, so that the background lands
  // in it as well. When Begin returns false, the world goes straight to the screen.
  const bool scaled = camera->followsRenderScale() &&
                      scaled_.Begin(DisplaySettings::renderScaleX(), DisplaySettings::renderScaleY());
  // A scaled world is drawn into a picture of its own, which the frame's clear did not reach.
  if (ClearsToColour(*camera) && (scaled || !backgroundCleared_)) {
    const Color back = camera->backgroundColor();
    // The logical screen only; the letterbox bars stay black.
    SDL_SetRenderDrawColor(&renderer_, Channel(back.r), Channel(back.g), Channel(back.b), 255);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(&renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  }
  // The collected list holds the floor's triangles first, floorCount() of them. Splitting it there
  // puts the shadows above the floor but below everything else in the world.
  world_.Collect(*camera);
  shadows_.Collect(*camera, DisplaySettings::shadowMode());
  const std::span<const WorldTriangle> world(world_.triangles());
  DrawTriangles(world.first(world_.floorCount()));
  DrawShadows(shadows_.triangles(), shadows_.rects(), shadows_.mode());
  DrawTriangles(world.subspan(world_.floorCount()));
  // Has to follow the last world draw; from here on drawing goes to the screen at full resolution
  // again.
  if (scaled) scaled_.End();
}

// DrawRun takes at least the triangle it starts at, so the loop moves on and ends. Runs follow the
// list's order, which keeps the overlaps right.
void SdlRenderer::DrawTriangles(std::span<const WorldTriangle> triangles) {
  for (std::size_t first = 0; first < triangles.size();) first = DrawRun(triangles, first);
}

SDL_Texture* SdlRenderer::ShadowPicture(ShadowMode mode) {
  // Modes other than Hard share the soft picture. A failed creation leaves the handle empty, so
  // the next call tries again.
  SdlHandle<SDL_Texture>& picture = mode == ShadowMode::Hard ? hardShadow_ : softShadow_;
  if (picture) return picture.get();
  constexpr int kSize = ShadowDrawing::kPictureSize;
  picture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize));
  if (!picture) return nullptr;
  std::vector<Uint32> pixels(static_cast<std::size_t>(kSize) * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Takes the pixel's centre and maps the picture to -1 to 1: with a size of 4, x = 0 gives
      // -0.75 and x = 3 gives 0.75. The distance from the middle then sets the opacity.
      const float dx = (static_cast<float>(x) + 0.5f) * (2.0f / kSize) - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) * (2.0f / kSize) - 1.0f;
      const Uint32 alpha = Channel(ShadowDrawing::Opacity(mode, std::sqrt(dx * dx + dy * dy)));
      // The colour bytes stay zero, which makes the picture black with its shape in the alpha
      // byte.
      pixels[static_cast<std::size_t>(y * kSize + x)] = alpha << 24;
    }
  }
  SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), kSize * static_cast<int>(sizeof(Uint32)));
  SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
  return picture.get();
}

void SdlRenderer::DrawShadows(std::span<const ShadowTriangle> shadows, std::span<const ShadowRect> rects,
                              ShadowMode mode) {
  if (shadows.empty() && rects.empty()) return;
  // Also needed when there are only rectangles, since those without an exact picture fall back to
  // stretching this one.
  SDL_Texture* picture = ShadowPicture(mode);
  if (!picture) return;
  float scaleX = 1.0f, scaleY = 1.0f;
  // Read afresh instead of using pixelScale_, because a scaled world is drawn into a target with a
  // different scale.
  SDL_RenderGetScale(&renderer_, &scaleX, &scaleY);
  for (const ShadowRect& rect : rects) {
    // In whole output pixels, so that a picture of that size is copied as it is.
    const long left = std::lround(rect.low.x * scaleX), top = std::lround(rect.low.y * scaleY);
    const int width = static_cast<int>(std::lround(rect.high.x * scaleX) - left);
    const int height = static_cast<int>(std::lround(rect.high.y * scaleY) - top);
    // Opacity in steps of four, so that shadows fading together share pictures.
    const Uint8 alpha = static_cast<Uint8>(Channel(rect.alpha) & ~3);
    if (SDL_Texture* exact = pictures_.Get(mode, width, height, alpha)) {
      // A quarter pixel in, so that SDL's rounding lands on the intended pixels.
      const SDL_FRect target{(static_cast<float>(left) + 0.25f) / scaleX, (static_cast<float>(top) + 0.25f) / scaleY,
                             (static_cast<float>(width) + 0.25f) / scaleX, (static_cast<float>(height) + 0.25f) / scaleY};
      SDL_RenderCopyF(&renderer_, exact, nullptr, &target);
      continue;
    }
    // Reached when the size is empty or too large, or when SDL could not make the exact picture.
    // This path keeps the unrounded rectangle and the finer opacity.
    const SDL_FRect target{rect.low.x, rect.low.y, rect.high.x - rect.low.x, rect.high.y - rect.low.y};
    SDL_SetTextureAlphaMod(picture, Channel(rect.alpha));
    SDL_RenderCopyF(&renderer_, picture, nullptr, &target);
  }
  // The picture is kept between frames, so the last rectangle's fade is taken off again.
  SDL_SetTextureAlphaMod(picture, 255);
  if (shadows.empty()) return;
  vertices_.clear();
  for (const ShadowTriangle& shadow : shadows) {
    // White leaves the picture's black as it is, so the vertices add nothing but the fade.
    const SDL_Color shade{255, 255, 255, Channel(shadow.alpha)};
    for (int k = 0; k < 3; ++k) {
      vertices_.push_back({{shadow.corners[k].x, shadow.corners[k].y}, shade, {shadow.uvs[k].x, shadow.uvs[k].y}});
    }
  }
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(&renderer_, picture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

// Gathers consecutive triangles that share a sprite and are all opaque or all translucent, since
// one geometry call has one texture and one blend mode. With alphas 1, 1 and 0.5 on one sprite the
// run ends before the third.
std::size_t SdlRenderer::DrawRun(std::span<const WorldTriangle> triangles, std::size_t first) {
  const Sprite* sprite = triangles[first].texture;
  SDL_Texture* texture = sprite ? sprites_.Find(*sprite) : nullptr;
  // Opaque runs are copied without blending, which the software renderer fills much faster.
  const bool opaque = triangles[first].color.a >= 1.0f;
  const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (texture) {
    Tint(texture, {1.0f, 1.0f, 1.0f, 1.0f});
    SDL_SetTextureBlendMode(texture, blend);
  }
  // Flat fills and untextured geometry use the renderer's blend mode, textured geometry the
  // texture's own, so both are set.
  SDL_SetRenderDrawBlendMode(&renderer_, blend);
  // Sends the vertices gathered so far and empties the list for what follows.
  const auto flush = [&] {
    if (!vertices_.empty()) {
      SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    }
    vertices_.clear();
  };
  vertices_.clear();
  std::size_t end = first;
  for (; end < triangles.size() && triangles[end].texture == sprite && (triangles[end].color.a >= 1.0f) == opaque;
       ++end) {
    const WorldTriangle& triangle = triangles[end];
    const SDL_Color color{Channel(triangle.color.r), Channel(triangle.color.g), Channel(triangle.color.b),
                          Channel(triangle.color.a)};
    // A plain rectangle along the screen's axes (a floor filling the screen) is filled as one, which the
    // software renderer does several times faster than as triangles.
    SDL_FRect rect;
    // Both halves need the same colour, which also puts the second one in this run. The rectangle
    // is a flat fill, so a pair with a sprite is left to the geometry path.
    if (!sprite && end + 1 < triangles.size() && !triangles[end + 1].texture &&
        triangles[end + 1].color == triangle.color && AlongTheAxes(triangle, triangles[end + 1], rect)) {
      // Triangles gathered earlier must reach SDL before the rectangle, or they would end up on
      // top of it.
      flush();
      SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(&renderer_, &rect);
      // Steps over the second triangle; the loop's own step then passes the first.
      ++end;
      continue;
    }
    for (int k = 0; k < 3; ++k) {
      vertices_.push_back({{triangle.corners[k].x, triangle.corners[k].y}, color,
                           {triangle.uvs[k].x, triangle.uvs[k].y}});
    }
  }
  flush();
  // Flat images and later copies of this texture count on blending, so both modes are put back.
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return end;
}

// Widgets are drawn in the order they were collected, so later ones cover earlier ones. A graphic
// of another kind is passed over.
void SdlRenderer::DrawCanvas(const Canvas& canvas) {
  CollectWidgets(canvas, widgets_);
  for (const WidgetDraw& widget : widgets_) {
    if (const auto* image = dynamic_cast<const Image*>(widget.graphic)) {
      DrawImage(*image, widget);
    } else if (const auto* raw = dynamic_cast<const TextureImage*>(widget.graphic)) {
      DrawTextureImage(*raw, widget);
    } else if (const auto* text = dynamic_cast<const Text*>(widget.graphic)) {
      DrawText(*text, widget);
    }
  }
}

void SdlRenderer::EndFrame() {
  SDL_RenderPresent(&renderer_);
  texts_.EndFrame();
  pictures_.EndFrame();
}

void SdlRenderer::DrawImage(const Image& image, const WidgetDraw& widget) {
  const Sprite* sprite = image.sprite();
  SDL_Texture* texture = sprite ? sprites_.Find(*sprite) : nullptr;
  Color tint = image.color();
  // Without its picture the sprite's own colour stands in, multiplied with the image's: (1, 0.5,
  // 0.5) and (0.5, 1, 1) give an even 0.5.
  if (sprite && !texture) tint = Multiply(tint, sprite->color);
  tint.a *= widget.groupAlpha;
  const float fill = image.type() == Image::Type::Filled ? image.fillLevel() : 1.0f;
  if (tint.a <= 0.0f || fill <= 0.0f || widget.screenRect.width <= 0.0f || widget.screenRect.height <= 0.0f) return;

  SDL_FRect target = ToTarget(widget.screenRect);
  // The target and the UV width shrink together, so the picture is cut off and not squeezed. A
  // fill of 0.25 on a width of 200 shows the left quarter of the sprite in 50 units.
  target.w *= fill;
  DrawPicture(texture, {0.0f, 0.0f, fill, 1.0f}, target, tint);
}

void SdlRenderer::DrawTextureImage(const TextureImage& image, const WidgetDraw& widget) {
  Color tint = image.color();
  tint.a *= widget.groupAlpha;
  if (tint.a <= 0.0f || widget.screenRect.width <= 0.0f || widget.screenRect.height <= 0.0f) return;
  SDL_Texture* texture = image.texture() ? sprites_.Find(*image.texture()) : nullptr;
  DrawPicture(texture, image.uvRect(), ToTarget(widget.screenRect), tint);
}

// The flat fill depends on the renderer's blend mode being blend, or a translucent tint would
// overwrite what lies below.
void SdlRenderer::DrawPicture(SDL_Texture* texture, Rect uv, const SDL_FRect& target, Color tint) {
  if (!texture) {
    SDL_SetRenderDrawColor(&renderer_, Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a));
    SDL_RenderFillRectF(&renderer_, &target);
    return;
  }
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // UV from the bottom left, within the image (no wrapping); SDL's source rectangle is from the top left.
  const float left = std::clamp(uv.x, 0.0f, 1.0f), right = std::clamp(uv.x + uv.width, 0.0f, 1.0f);
  const float bottom = std::clamp(uv.y, 0.0f, 1.0f), top = std::clamp(uv.y + uv.height, 0.0f, 1.0f);
  // Nothing of the picture is left after clamping. A part that is merely cut by the clamp is still
  // stretched over the full target.
  if (right <= left || top <= bottom) return;
  const auto pixels = [](float share, int size) {
    return static_cast<int>(std::lround(share * static_cast<float>(size)));
  };
  // The top is flipped: the bottom quarter of an image 200 pixels high has top 0.25, so the source
  // starts at row 150 and is 50 rows high. At least one pixel is taken, so a very thin part does
  // not vanish.
  const SDL_Rect source{pixels(left, width), pixels(1.0f - top, height),
                        std::max(1, pixels(right - left, width)), std::max(1, pixels(top - bottom, height))};
  Tint(texture, tint);
  SDL_RenderCopyF(&renderer_, texture, &source, &target);
}

void SdlRenderer::DrawText(const Text& text, const WidgetDraw& widget) {
  Color tint = text.color();
  tint.a *= widget.groupAlpha;
  if (text.text().empty() || text.fontSize() <= 0 || tint.a <= 0.0f) return;
  // Wrapping happens in window pixels, as the text is rendered at that size: 300 units at a scale
  // of 1.5 wrap at 450.
  const int wrapWidth = std::max(1, static_cast<int>(std::lround(widget.screenRect.width * pixelScale_)));
  const SdlTextCache::Texture drawn =
      texts_.Get(text.text(), PixelSize(static_cast<float>(text.fontSize()) * widget.unitScale), wrapWidth);
  if (!drawn.texture) return;
  const SDL_FRect box = ToTarget(widget.screenRect);
  const float width = static_cast<float>(drawn.width) / pixelScale_;
  const float height = static_cast<float>(drawn.height) / pixelScale_;
  // Half the spare room goes on either side. A text larger than its box has negative room and
  // sticks out equally on both sides, since nothing clips it here.
  const SDL_FRect target{box.x + (box.w - width) * 0.5f, box.y + (box.h - height) * 0.5f, width, height};
  Tint(drawn.texture, tint);
  SDL_RenderCopyF(&renderer_, drawn.texture, nullptr, &target);
}

void SdlRenderer::DrawLabel(const GuiLabel& label) {
  const GuiStyle& style = label.style;
  if (label.text.empty() || style.fontSize <= 0 || style.textColor.a <= 0.0f) return;
  if (label.rect.width <= 0.0f || label.rect.height <= 0.0f) return;
  // Relies on the alignment's values running row by row, three to a row: 5 gives column 2 and row
  // 1, which is right and middle.
  const int column = static_cast<int>(style.alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(style.alignment) / 3;     // upper, middle, lower
  static constexpr int kWrapAlign[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  // Zero stands for no wrapping, so a wrapped label is kept to at least one pixel.
  const int wrapWidth = style.wordWrap ? std::max(1, static_cast<int>(std::lround(label.rect.width * pixelScale_))) : 0;
  const SdlTextCache::Texture drawn =
      texts_.Get(label.text, PixelSize(static_cast<float>(style.fontSize)), wrapWidth, {kWrapAlign[column], style.bold});
  if (!drawn.texture) return;
  // GUI rectangles are already from the top left, as SDL's are.
  const SDL_FRect box{label.rect.x, label.rect.y, label.rect.width, label.rect.height};
  const float width = static_cast<float>(drawn.width) / pixelScale_;
  const float height = static_cast<float>(drawn.height) / pixelScale_;
  // The column and row take none, half or all of the spare room: a text 60 wide in a box of 100
  // starts at 0, 20 or 40.
  const SDL_FRect target{box.x + (box.w - width) * 0.5f * static_cast<float>(column),
                         box.y + (box.h - height) * 0.5f * static_cast<float>(row), width, height};
  const SDL_Rect clip{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                      static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h))};
  SDL_RenderSetClipRect(&renderer_, &clip);
  Tint(drawn.texture, style.textColor);
  SDL_RenderCopyF(&renderer_, drawn.texture, nullptr, &target);
  // The clip belongs to the renderer, so leaving it set would cut off whatever is drawn next.
  SDL_RenderSetClipRect(&renderer_, nullptr);
}

}  // namespace engine
