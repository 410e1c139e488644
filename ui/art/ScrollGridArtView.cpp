/*
 * Registers the grid's art record as a scene component and binds its parameters to the template
 * field "mGridParams".
 */
#include "ui/art/ScrollGridArtView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<ScrollGridArtView> registerScrollGridArtView;
}  // namespace

void ScrollGridArtView::BindFields(engine::TemplateFields& fields) { fields("mGridParams", mGridParams); }

}  // namespace TQArt
