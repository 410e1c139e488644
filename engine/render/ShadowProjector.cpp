/*
 * Registers the projector as a component, reads its projection settings from template fields and
 * keeps its pictures by slot name, sharing their ownership.
 */
#include "engine/render/ShadowProjector.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<ShadowProjector> registerShadowProjector;
}  // namespace

void ShadowProjector::BindFields(TemplateFields& fields) {
  fields("orthographic", orthographic);
  fields("orthographicSize", orthographicSize);
  fields("fieldOfView", fieldOfView);
  fields("nearPlane", nearPlane);
  fields("farPlane", farPlane);
}

void ShadowProjector::SetPicture(const std::string& slot, std::shared_ptr<const PictureTarget> picture) {
  pictures_.Set(slot, std::move(picture));
}

const PictureTarget* ShadowProjector::picture(std::string_view slot) const {
  const auto* found = pictures_.Find(std::string(slot));
  // An unknown slot and a slot holding a null picture both give null. The caller gets no ownership
  // of the picture.
  return found ? found->get() : nullptr;
}

}  // namespace engine
