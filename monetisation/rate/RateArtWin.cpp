/*
 * Registers the rate prompt's art record as a component and ties its button references to template
 * field names, which must match the template's spelling.
 */
#include "monetisation/rate/RateArtWin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<RateArtWin> registerRateArtWin;
}  // namespace

void RateArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnYes", btnYes);
  fields("btnNo", btnNo);
}

}  // namespace TQArt
