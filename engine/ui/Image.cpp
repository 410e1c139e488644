/*
 * Binds an image's fields after those of its base, then passes the fill level through the setter
 * to clamp it.
 */
#include "engine/ui/Image.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<Image> registerImage;
}  // namespace

void Image::BindFields(TemplateFields& fields) {
  Graphic::BindFields(fields);
  fields("sprite", sprite_);
  fields("type", type_);
  fields("fillLevel", fillLevel_);
  SetFillLevel(fillLevel_);
}

}  // namespace engine
