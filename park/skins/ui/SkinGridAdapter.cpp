/*
 * Draws owned items into recycled cells and opens the detail of a tapped one. The adapter hands a
 * holder the model at its index, SetData stores it and redraws through FillSkinCell, and a tap
 * reads whatever model the holder has at that moment.
 */
#include "park/skins/ui/SkinGridAdapter.h"

#include "park/skins/SkinInfo.h"
#include "park/skins/SkinTerms.h"
#include "park/skins/ui/SkinDetailWindow.h"

namespace Tidewell {
void FillSkinCell(TQArt::NibSkinGridItemArtView& cell, const SkinInfo& item, bool showEquiped) {
  if (engine::SceneObject* hint = cell.mGOEquipedHint.Get()) hint->SetActive(showEquiped && item.mIsEquiped());
  // A missing row clears the sprites and the grade, since a recycled cell would otherwise keep
  // those of its previous item.
  const RefSkin* row = item.mRefSkin;
  if (engine::Image* bg = cell.mImgBG.Get()) bg->SetSprite(row ? row->BGSprite() : nullptr);
  if (engine::Image* content = cell.mImgContent.Get()) content->SetSprite(row ? row->IconSprite() : nullptr);
  if (engine::Text* grade = cell.mTxtGrade.Get()) grade->SetText(row ? SkinTerms::GradeName(row->SkinGrade) : "");
}

void SkinGridItemVH::CollectViews() {
  mNibSkinGridItemArtView = root()->GetComponent<TQArt::NibSkinGridItemArtView>();
  if (!mNibSkinGridItemArtView) return;
  if (engine::Button* main = mNibSkinGridItemArtView->mBtnMain.Get()) {
    main->onClick.Add({this, &SkinGridItemVH::OnMainClick});
  }
}

void SkinGridItemVH::SetData(const SkinGridItemVM& model) {
  mSkinGridItemVM = model;
  Refresh();
}

void SkinGridItemVH::Refresh() {
  if (mNibSkinGridItemArtView && mSkinGridItemVM.mSkinInfo) {
    FillSkinCell(*mNibSkinGridItemArtView, *mSkinGridItemVM.mSkinInfo, true);
  }
}

void SkinGridItemVH::OnMainClick() {
  if (mSkinGridItemVM.mSkinInfo) SkinDetailWindow::OpenWin(*mSkinGridItemVM.mSkinInfo);
}

void SkinGridAdapter::OnFirstFrame() {
  // Made before the base step, so anything that step calls already finds Data.
  Data = std::make_unique<engine::ScrollViewItemList<SkinGridItemVM>>(*this);
  ScrollViewGridAdapter::OnFirstFrame();
}

void SkinGridAdapter::UpdateCellViewsHolder(SkinGridItemVH& holder) {
  // A negative index would become a huge unsigned value and fail the same bounds test.
  const auto index = static_cast<std::size_t>(holder.itemIndex());
  if (Data && index < Data->Count()) holder.SetData((*Data)[index]);
}

}  // namespace Tidewell
