/*
 * Registers the two spin art records and pairs their template field names with their members.
 */
#include "monetisation/spin/SpinArtRecords.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<SpinArtWin> registerSpinArtWin;
const engine::ComponentRegistrar<SpinItemArtView> registerSpinItemArtView;
}  // namespace

void SpinArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnSpin", btnSpin);
  fields("btnClose", btnClose);
  // The slot views are not bound here; SpinWindow collects them from this object's children.
  fields("spinParent", spinParent);
}

void SpinItemArtView::BindFields(engine::TemplateFields& fields) {
  fields("imgIcon", imgIcon);
  fields("txtCount", txtCount);
}

}  // namespace TQArt
