/*
 * Registers the purchase window's art record as a component and binds its product, restore and
 * close buttons and the two price texts under their text keys.
 */
#include "monetisation/NoAdArtWin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<NoAdArtWin> registerNoAdArtWin;
}  // namespace

void NoAdArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnTmpNoAd", btnTmpNoAd);
  fields("txtTmpNoAdPrice", txtTmpNoAdPrice);
  fields("btnForeverNoAd", btnForeverNoAd);
  fields("txtForeverNoAdPrice", txtForeverNoAdPrice);
  fields("btnRestore", btnRestore);
  fields("btnClose", btnClose);
}

}  // namespace TQArt
