/*
 * Ties the shop's art records to their templates: a registrar for each record enters the class in
 * the component registry, and each BindFields pairs a field's name with the member that receives
 * it. No shop logic runs here; the windows and cells read the bound members later. The compiler
 * checks the member on the right of each pair but not the text on the left, so a renamed template
 * field has to be changed by hand.
 */
#include "monetisation/shop/ui/ShopArtRecords.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace TQArt {
namespace {
// These constants exist for their constructors, which run during static initialisation; no code
// refers to them by name.
const engine::ComponentRegistrar<NibPurchaseItem1ArtView> registerNibPurchaseItem1ArtView;
const engine::ComponentRegistrar<NibPurchaseItem2ArtView> registerNibPurchaseItem2ArtView;
const engine::ComponentRegistrar<NibPurchaseArtWin> registerNibPurchaseArtWin;
const engine::ComponentRegistrar<NibPurchaseResultArtWin> registerNibPurchaseResultArtWin;
const engine::ComponentRegistrar<ShopItemArtView> registerShopItemArtView;
const engine::ComponentRegistrar<ShopArtWin> registerShopArtWin;
}  // namespace

// The same four names serve all five slots of the live shop, since mCash1 to mCash3, mEquip1 and
// mEquip2 share this type.
void NibPurchaseItem1ArtView::BindFields(engine::TemplateFields& fields) {
  fields("mBtnMain", mBtnMain);
  fields("mTxtCost", mTxtCost);
  fields("mTxtTitle", mTxtTitle);
  fields("mTxtSubTitle", mTxtSubTitle);
}

void NibPurchaseItem2ArtView::BindFields(engine::TemplateFields& fields) {
  fields("mBtnMain", mBtnMain);
  fields("mTxtCost", mTxtCost);
  fields("mTxtReward", mTxtReward);
}

void NibPurchaseArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mBtnClose", mBtnClose);
  fields("mScrollRect", mScrollRect);
  fields("mBtnAllProfit", mBtnAllProfit);
  fields("mTxtAllProfitCost", mTxtAllProfitCost);
  fields("mTxtAllProfitTitle", mTxtAllProfitTitle);
  fields("mBtnBoxOffer1", mBtnBoxOffer1);
  fields("mTxtBoxOffer1Cost", mTxtBoxOffer1Cost);
  fields("mTxtBoxOffer1SmallCount", mTxtBoxOffer1SmallCount);
  fields("mTxtBoxOffer1DiamondCount", mTxtBoxOffer1DiamondCount);
  fields("mTxtBoxOffer1Title", mTxtBoxOffer1Title);
  fields("mBtnBoxOffer2", mBtnBoxOffer2);
  fields("mTxtBoxOffer2Cost", mTxtBoxOffer2Cost);
  fields("mTxtBoxOffer2BigCount", mTxtBoxOffer2BigCount);
  fields("mTxtBoxOffer2SmallCount", mTxtBoxOffer2SmallCount);
  fields("mTxtBoxOffer2DiamondCount", mTxtBoxOffer2DiamondCount);
  fields("mTxtBoxOffer2Title", mTxtBoxOffer2Title);
  // From here to mNibPurchaseItem2ArtView the members refer to other art records, whose own
  // buttons and texts are paired in their own BindFields.
  fields("mCash1", mCash1);
  fields("mCash2", mCash2);
  fields("mCash3", mCash3);
  fields("mEquip1", mEquip1);
  fields("mEquip2", mEquip2);
  fields("mNibPurchaseItem2ArtView", mNibPurchaseItem2ArtView);
  // A list of references, unlike the single ones above, so it may hold no object, one or several.
  fields("mGoRelatedSkin", mGoRelatedSkin);
}

void NibPurchaseResultArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mBtnClose", mBtnClose);
  fields("mTxtDiamondNum", mTxtDiamondNum);
  fields("mEquipContainer", mEquipContainer);
  fields("mBtnEquip", mBtnEquip);
  fields("mItemTemplate", mItemTemplate);
  // The layout values have defaults in the header that fit together: five columns 170 apart
  // starting at x -340 end at 340, which centres a row on 0. Changing one of them shifts that
  // balance.
  fields("mColumns", mColumns);
  fields("mCellStep", mCellStep);
  fields("mFirstCell", mFirstCell);
}

void ShopItemArtView::BindFields(engine::TemplateFields& fields) {
  fields("txtTitle", txtTitle);
  fields("imgIcon", imgIcon);
  fields("txtMul", txtMul);
  fields("button", button);
  fields("txtCost", txtCost);
}

void ShopArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnClose", btnClose);
  fields("txtTimeTitle", txtTimeTitle);
  // Template and container work as a pair: ShopV2Window makes no cell for a section that lacks
  // either.
  fields("timeItem", timeItem);
  fields("timeContainer", timeContainer);
  fields("txtBoostTitle", txtBoostTitle);
  fields("boostItem", boostItem);
  fields("boostContainer", boostContainer);
  // One step serves both sections.
  fields("mCellStep", mCellStep);
}

}  // namespace TQArt
