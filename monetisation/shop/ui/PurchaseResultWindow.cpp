/*
 * Shows what a box gave. OpenWin stores the result on the single window and either opens it, which
 * draws through OnPreOpen, or redraws it when it is already up. Refresh rebuilds the grid from
 * scratch out of the stored fields, so a new result replaces the last one and is not added to it.
 * The skins are borrowed pointers and have to stay alive while the window may redraw.
 */
#include "monetisation/shop/ui/PurchaseResultWindow.h"

#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "park/skins/SkinInfo.h"
#include "park/skins/ui/SkinArtRecords.h"
#include "park/skins/ui/SkinWindow.h"

namespace Tidewell {
namespace {
const engine::ComponentRegistrar<PurchaseResultWindow> registerPurchaseResultWindow;
}  // namespace

void PurchaseResultWindow::OpenWin(int diamondNum, std::vector<SkinInfo*> skinInfos) {
  PurchaseResultWindow* window = Instance();
  if (!window) {
    engine::Log::Error("PurchaseResultWindow: no template to show what the box gave");
    return;
  }
  // Both fields are set before the window opens, because OnPreOpen draws from them.
  window->mDiamonNum = diamondNum;
  window->mSkinInfos = std::move(skinInfos);
  // Opening an open window runs no open hooks, so a second result while it shows is drawn here.
  if (window->hasOpen) {
    window->Refresh();
  } else {
    OpenWindow();
  }
}

void PurchaseResultWindow::InitCtrl() { mNibPurchaseResultArtWin = GetComponent<TQArt::NibPurchaseResultArtWin>(); }

void PurchaseResultWindow::OnPreOpen() { Refresh(); }

void PurchaseResultWindow::InitMsg() {
  if (!mNibPurchaseResultArtWin) return;
  if (engine::Button* close = mNibPurchaseResultArtWin->mBtnClose.Get()) {
    close->onClick.Add({*this, [this] { CloseWindow(); }});
  }
  if (engine::Button* equip = mNibPurchaseResultArtWin->mBtnEquip.Get()) {
    equip->onClick.Add({this, &PurchaseResultWindow::OnBtnEquip});
  }
}

// Undoes InitMsg. Clear drops every handler on the button, including ones added elsewhere; without
// it, another InitMsg would add a second handler to the same button.
void PurchaseResultWindow::ClearMsg() {
  if (!mNibPurchaseResultArtWin) return;
  if (engine::Button* close = mNibPurchaseResultArtWin->mBtnClose.Get()) close->onClick.Clear();
  if (engine::Button* equip = mNibPurchaseResultArtWin->mBtnEquip.Get()) equip->onClick.Clear();
}

void PurchaseResultWindow::OnBtnEquip() {
  CloseWindow();
  SkinWindow::OpenWindow();
}

void PurchaseResultWindow::Refresh() {
  TQArt::NibPurchaseResultArtWin* art = mNibPurchaseResultArtWin;
  if (!art) return;
  if (engine::Text* diamonds = art->mTxtDiamondNum.Get()) {
    diamonds->sceneObject().SetActive(mDiamonNum != 0);
    if (mDiamonNum != 0) diamonds->SetText(engine::Culture::Format("{0}", mDiamonNum));
  }
  engine::SceneObject* container = art->mEquipContainer.Get();
  if (!container) return;
  // Runs from the last child to the first, so the indexes still to come stay valid whether Destroy
  // removes a child at once or later.
  for (std::size_t i = container->childCount(); i > 0; --i) container->GetChild(i - 1).Destroy();
  // Tested after the old cells are gone, so a missing template leaves an empty grid and not the
  // previous result. It is logged only when there were skins to show.
  if (!art->mItemTemplate) {
    if (!mSkinInfos.empty()) engine::Log::Error("PurchaseResultWindow: no skin cell template");
    return;
  }
  // At least 1, since the column count is used as a divisor below.
  const int columns = std::max(1, art->mColumns);
  for (std::size_t i = 0; i < mSkinInfos.size(); ++i) {
    const SkinInfo& skin = *mSkinInfos[i];
    engine::SceneObject& cell = engine::Instantiate(*art->mItemTemplate, container);
    const auto column = static_cast<float>(static_cast<int>(i) % columns);
    const auto line = static_cast<float>(static_cast<int>(i) / columns);
    cell.SetLocalPosition({art->mFirstCell.x + column * art->mCellStep.x, art->mFirstCell.y - line * art->mCellStep.y,
                           0.0f});
    auto* view = cell.GetComponent<TQArt::NibSkinGridItemArtView>();
    // Every cell comes from the same template, so the next would fail the same way and the loop
    // ends here.
    if (!view) {
      engine::Log::Error("PurchaseResultWindow: the cell template has no NibSkinGridItemArtView");
      return;
    }
    if (engine::SceneObject* hint = view->mGOEquipedHint.Get()) hint->SetActive(false);
    // A skin without its table row keeps its cell with the template's own look, so the later skins
    // hold their places.
    if (!skin.mRefSkin) continue;
    if (engine::Image* bg = view->mImgBG.Get()) bg->SetSprite(skin.mRefSkin->BGSprite());
    if (engine::Image* icon = view->mImgContent.Get()) icon->SetSprite(skin.mRefSkin->IconSprite());
    if (engine::Text* grade = view->mTxtGrade.Get()) grade->SetText(engine::EnumName(skin.mRefSkin->SkinGrade));
  }
}

}  // namespace Tidewell
