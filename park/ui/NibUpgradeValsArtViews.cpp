/*
 * Registers the art records of the task window and its rows during static initialisation, and ties
 * their template field names to members.
 */
#include "park/ui/NibUpgradeValsArtViews.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
const engine::ComponentRegistrar<NibUpgradeValsArtWin> registerNibUpgradeValsArtWin;
const engine::ComponentRegistrar<NibUpgradeValsItemArtView> registerNibUpgradeValsItemArtView;
}  // namespace

void NibUpgradeValsArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnClose", btnClose);
  fields("mScrollListArtView", mScrollListArtView);
  fields("mEmptyGO", mEmptyGO);
}

// The cost label and the ad mark are bound as separate fields, so code can switch each without the
// other.
void NibUpgradeValsItemArtView::BindFields(engine::TemplateFields& fields) {
  fields("mTxtTitle", mTxtTitle);
  fields("mTxtDesc", mTxtDesc);
  fields("mInfoIcon", mInfoIcon);
  fields("btnFreeUpgrade", btnFreeUpgrade);
  fields("mTxtCost", mTxtCost);
  fields("mGOAD", mGOAD);
}

}  // namespace TQArt
