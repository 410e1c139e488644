#pragma once
// A drawn texture, tinted by its colour, showing the part of it within its UV rectangle (texture space,
// 0 to 1 from the bottom left). Without a texture it draws its plain colour.

#include "engine/camera/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class TextureImage : public Graphic {
 public:
  // Null when there is none. The texture is copied.
  const Texture* texture() const { return texture_.empty() ? nullptr : &texture_; }
  void SetTexture(const Texture* texture) { texture_ = texture ? *texture : Texture{}; }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect uvRect) { uvRect_ = uvRect; }

  void BindFields(TemplateFields& fields);

 private:
  Texture texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
