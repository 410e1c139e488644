#include "engine/ui/TextureImage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

const ComponentRegistrar<TextureImage> registerTextureImage;

// The UV rectangle as {"x", "y", "width", "height"}; missing members keep their value.
struct UvRectFields {
  Rect rect;
  void BindFields(TemplateFields& fields) {
    fields("x", rect.x);
    fields("y", rect.y);
    fields("width", rect.width);
    fields("height", rect.height);
  }
};

}  // namespace

void TextureImage::BindFields(TemplateFields& fields) {
  Graphic::BindFields(fields);
  fields("texture", texture_);
  UvRectFields uv{uvRect_};
  fields("uvRect", uv);
  uvRect_ = uv.rect;
}

}  // namespace engine
