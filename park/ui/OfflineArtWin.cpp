/*
 * Registers the record as a component during static initialisation and ties each field to a string
 * key, so the keys must keep the exact spelling that the template data uses.
 */
#include "park/ui/OfflineArtWin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<OfflineArtWin> registerOfflineArtWin;
}  // namespace

void OfflineArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnClose", btnClose);
  fields("txtCount", txtCount);
  fields("mImgSecProgress", mImgSecProgress);
  fields("mTxtSecProgress", mTxtSecProgress);
  fields("btnAD", btnAD);
  fields("btnDiamond", btnDiamond);
  fields("txtCost", txtCost);
  fields("diamondCost", diamondCost);
}

}  // namespace TQArt
