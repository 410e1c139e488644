/*
 * Registers the label as a component and binds its text and font size after the base graphic's
 * fields.
 */
#include "engine/ui/Text.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<Text> registerText;
}  // namespace

void Text::BindFields(TemplateFields& fields) {
  Graphic::BindFields(fields);
  fields("text", text_);
  fields("fontSize", fontSize_);
}

}  // namespace engine
