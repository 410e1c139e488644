/*
 * Registers the currency bar's art record as a scene component and binds its icons, labels and
 * diamond group to template fields by name.
 */
#include "ui/coin/CoinArtWin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<CoinArtWin> registerCoinArtWin;
}  // namespace

void CoinArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mImgCoin", mImgCoin);
  fields("mTxtCoin", mTxtCoin);
  fields("mGoDiamond", mGoDiamond);
  fields("mImgDiamond", mImgDiamond);
  fields("mTxtDiamond", mTxtDiamond);
}

}  // namespace TQArt
