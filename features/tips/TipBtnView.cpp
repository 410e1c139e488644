/*
 * Holds one waiting tip for a button and opens the window that fits its kind when tapped. Show
 * stores the tip and reveals the button; OnClick uses the tip up and hides it again, so a tip
 * opens at most one window.
 */
#include "features/tips/TipBtnView.h"

#include "features/tips/TipGiftWindow.h"
#include "features/tips/TipGoldItemWindow.h"
#include "features/tips/TipGuideWindow.h"
#include "features/tips/TipNewsWindow.h"

TipBtnView::TipBtnView(TQArt::TipBtnArtView& artView) : mTipBtnArtView(&artView) {
  if (artView.btnTip) artView.btnTip->onClick.Add({this, &TipBtnView::OnClick});
}

// The handler holds a pointer to this object, so it must come off a button that outlives the view.
TipBtnView::~TipBtnView() {
  if (mTipBtnArtView && mTipBtnArtView->btnTip) mTipBtnArtView->btnTip->onClick.Remove({this, &TipBtnView::OnClick});
}

void TipBtnView::Show(const TipInfo& tip) {
  mTipInfo = tip;
  if (!mTipBtnArtView) return;
  if (engine::Image* icon = mTipBtnArtView->imgIcon.Get()) icon->SetSprite(tip.TipSprite);
  engine::SceneObject& button = mTipBtnArtView->sceneObject();
  // Last among its siblings means drawn on top: with 4 children the button moves to index 3.
  if (const engine::SceneObject* parent = button.parent()) button.SetIndexInParent(parent->childCount() - 1);
  button.SetActive(true);
}

void TipBtnView::OnClick() {
  if (!mTipInfo) return;
  // A copy, so the tip stays intact while a window opens, whatever happens to mTipInfo.
  const TipInfo tip = *mTipInfo;
  switch (tip.tipType) {
    case TipType::Gift:
      // A gift without a row, or of another kind, opens nothing, yet the tip is still dropped and
      // the button hidden below.
      if (const RefTipGift* gift = tip.Gift()) {
        if (gift->TipGiftType == TipGiftType::GoldProduct) {
          TipGoldItemWindow::OpenWindow(tip);
        } else if (gift->TipGiftType == TipGiftType::Cash) {
          TipGiftWindow::OpenWindow(tip);
        }
      }
      break;
    case TipType::News: TipNewsWindow::OpenWindow(tip); break;
    case TipType::Guide: TipGuideWindow::OpenWindow(tip); break;
  }
  mTipInfo.reset();
  if (mTipBtnArtView) mTipBtnArtView->sceneObject().SetActive(false);
}

bool TipBtnView::isActiveAndEnabled() const { return mTipBtnArtView && mTipBtnArtView->IsActiveAndEnabled(); }
