/*
 * Ties the keys of the two panels' template records to the references that hold them; a key left
 * out here would leave its reference unfilled, and a renamed field needs the same name in the park
 * template.
 */
#include "park/scene/BlockArtViews.h"

namespace Tidewell {

void NibBlockLockArtView::BindFields(engine::TemplateFields& fields) {
  fields("mUnlockedBtn", mUnlockedBtn);
  fields("mTxtUnlockedCost", mTxtUnlockedCost);
  fields("mFinger", mFinger);
}

void NibBlockUnlockArtView::BindFields(engine::TemplateFields& fields) {
  fields("mTxtLevel", mTxtLevel);
  fields("mTxtName", mTxtName);
  fields("mTxtUnitPrice", mTxtUnitPrice);
  fields("mTxtTime", mTxtTime);
  fields("mImgStarProgress", mImgStarProgress);
  fields("mStarLevel", mStarLevel);
  fields("mUpgrade", mUpgrade);
  fields("mTxtUpgradeCost", mTxtUpgradeCost);
  fields("mBtnAd", mBtnAd);
  fields("mTxtAdLeft", mTxtAdLeft);
  fields("mFinger", mFinger);
}

}  // namespace Tidewell
