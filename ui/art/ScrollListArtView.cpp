/*
 * Registers the list's art record as a scene component and binds its parameters to the template
 * field "mBaseParamsWithPrefab".
 */
#include "ui/art/ScrollListArtView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<ScrollListArtView> registerScrollListArtView;
}  // namespace

void ScrollListArtView::BindFields(engine::TemplateFields& fields) {
  fields("mBaseParamsWithPrefab", mBaseParamsWithPrefab);
}

}  // namespace TQArt
