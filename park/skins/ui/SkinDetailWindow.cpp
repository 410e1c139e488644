/*
 * Shows one item and lets the player put it on or take it off. OpenWin stores the item in the
 * window instance and opens it, OnPreOpen draws it through Refresh, and the two action handlers
 * change the item and then call Refresh again. mSkinInfo is the state they share; the window holds
 * only a plain pointer, so the item must outlive its use here.
 */
#include "park/skins/ui/SkinDetailWindow.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/ComponentRegistry.h"
#include "park/skins/SkinInfo.h"
#include "park/skins/SkinTerms.h"

namespace Tidewell {
namespace {

const engine::ComponentRegistrar<SkinDetailWindow> registerSkinDetailWindow;

void SetShown(engine::Button* button, bool shown) {
  if (button) button->sceneObject().SetActive(shown);
}

void SetText(engine::Text* label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

void SkinDetailWindow::OpenWin(SkinInfo& skinInfo) {
  if (!skinInfo.mRefSkin) {
    engine::Log::Error(engine::Culture::Format("SkinDetailWindow: item {0} has no skin row {1}", skinInfo.mItemID,
                                               skinInfo.mSkinID()));
    return;
  }
  SkinDetailWindow* window = Instance();
  if (!window) {
    engine::Log::Error("SkinDetailWindow: no window to show");
    return;
  }
  // Must be set before OpenWindow, because OnPreOpen draws from mSkinInfo; otherwise the previous
  // item, or none, would be drawn.
  window->mSkinInfo = &skinInfo;
  OpenWindow();
}

void SkinDetailWindow::Refresh() {
  if (!mArtWin || !mSkinInfo || !mSkinInfo->mRefSkin) return;
  const RefSkin& row = *mSkinInfo->mRefSkin;
  const bool worn = mSkinInfo->mIsEquiped();
  // Exactly one of the two buttons is meant to show: a worn item offers remove, any other offers
  // wear.
  SetShown(mArtWin->mBtnRemove.Get(), worn);
  SetShown(mArtWin->mBtnWear.Get(), !worn);
  SetText(mArtWin->mTxtName.Get(), engine::Localization::GetTranslation(row.Name));
  SetText(mArtWin->mTxtGrade.Get(), SkinTerms::GradeName(row.SkinGrade));
  if (engine::Image* icon = mArtWin->mImgContent.Get()) icon->SetSprite(row.IconSprite());
  SetText(mArtWin->mTxtProfit.Get(), mSkinInfo->mSkinGlobalBuffDesc());
  SetText(mArtWin->mTxtSpeed.Get(), mSkinInfo->mSkinBuffDesc());
}

void SkinDetailWindow::InitCtrl() { mArtWin = GetComponent<TQArt::NibSkinDetailArtWin>(); }

void SkinDetailWindow::OnPreOpen() { Refresh(); }

void SkinDetailWindow::InitMsg() {
  if (!mArtWin) return;
  // The handler is registered on the BaseWindow pointer; ClearMsg passes the same pair so that
  // Remove can match it.
  if (engine::Button* close = mArtWin->mBtnClose.Get())
    close->onClick.Add({static_cast<BaseWindow*>(this), &BaseWindow::CloseWindow});
  if (engine::Button* wear = mArtWin->mBtnWear.Get()) wear->onClick.Add({this, &SkinDetailWindow::OnBtnWear});
  if (engine::Button* remove = mArtWin->mBtnRemove.Get()) remove->onClick.Add({this, &SkinDetailWindow::OnBtnRemove});
}

void SkinDetailWindow::ClearMsg() {
  if (!mArtWin) return;
  if (engine::Button* close = mArtWin->mBtnClose.Get())
    close->onClick.Remove({static_cast<BaseWindow*>(this), &BaseWindow::CloseWindow});
  if (engine::Button* wear = mArtWin->mBtnWear.Get()) wear->onClick.Remove({this, &SkinDetailWindow::OnBtnWear});
  if (engine::Button* remove = mArtWin->mBtnRemove.Get()) {
    remove->onClick.Remove({this, &SkinDetailWindow::OnBtnRemove});
  }
}

void SkinDetailWindow::OnBtnWear() {
  if (!mSkinInfo) return;
  mSkinInfo->Wear();
  // Asks the item again whether it is worn, which swaps the wear button for the remove button once
  // Wear has taken effect.
  Refresh();
}

void SkinDetailWindow::OnBtnRemove() {
  if (!mSkinInfo) return;
  mSkinInfo->Unwear();
  Refresh();
}

}  // namespace Tidewell
