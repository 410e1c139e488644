/*
 * Registers the three vault art records during static initialisation and ties their template field
 * names to members. Each record is a component of its own, so a grid cell copied from the template
 * carries its own set of references.
 */
#include "park/ui/NibVaultArtViews.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<NibVaultGridItemArtView> registerNibVaultGridItemArtView;
const engine::ComponentRegistrar<NibVaultListArtWin> registerNibVaultListArtWin;
const engine::ComponentRegistrar<NibVaultDetailArtWin> registerNibVaultDetailArtWin;
}  // namespace

void NibVaultGridItemArtView::BindFields(engine::TemplateFields& fields) {
  fields("mBtnMain", mBtnMain);
  fields("mGOLocked", mGOLocked);
  fields("mImgLocked", mImgLocked);
  fields("mTxtCost", mTxtCost);
  fields("mGOUnlocked", mGOUnlocked);
  fields("mImgUnlocked", mImgUnlocked);
  fields("mTxtLv", mTxtLv);
}

// This record mixes references with a template and plain layout values, so the grid can be laid
// out from the template's data. The default step of 260 from a first cell at -260 puts three
// columns at x -260, 0 and 260.
void NibVaultListArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mBtnClose", mBtnClose);
  fields("mItemTemplate", mItemTemplate);
  fields("mGridContent", mGridContent);
  fields("mColumns", mColumns);
  fields("mCellStep", mCellStep);
  fields("mFirstCell", mFirstCell);
}

void NibVaultDetailArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mBtnClose", mBtnClose);
  fields("mTxtTitle", mTxtTitle);
  fields("mTxtDesc", mTxtDesc);
  fields("mTxtLevel", mTxtLevel);
  fields("mImgIcon", mImgIcon);
  fields("mTxtEffectDesc", mTxtEffectDesc);
  fields("mTxtEffectVals", mTxtEffectVals);
  fields("mTxtBtnDesc", mTxtBtnDesc);
  fields("mTxtBtnCost", mTxtBtnCost);
  fields("mBtnMain", mBtnMain);
}

}  // namespace TQArt
