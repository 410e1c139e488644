/*
 * Registers the next-park window's art record during static initialisation and ties its template
 * field names to its members.
 */
#include "park/ui/NibEnterNewFactoryArtWin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<NibEnterNewFactoryArtWin> registerNibEnterNewFactoryArtWin;
}  // namespace

void NibEnterNewFactoryArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnClose", btnClose);
  fields("btnEnter", btnEnter);
  fields("txtCost", txtCost);
  // The one plain string in this record; the other fields are references to components.
  fields("hintFormat", hintFormat);
  fields("txtHint", txtHint);
  fields("mImgNext", mImgNext);
}

}  // namespace TQArt
