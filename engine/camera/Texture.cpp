/*
 * Binds a texture's name, size and image path to template fields of the same names.
 */
#include "engine/camera/Texture.h"

#include "engine/scene/TemplateFields.h"

namespace engine {

void Texture::BindFields(TemplateFields& fields) {
  fields("name", name);
  fields("width", width);
  fields("height", height);
  fields("image", image);
}

}  // namespace engine
