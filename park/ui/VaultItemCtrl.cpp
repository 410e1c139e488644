/*
 * Draws one vault in its grid cell and opens the detail window on a click. The constructor hooks
 * up the button, SetData only stores the vault, and SetVaultView must follow it before the cell
 * changes on screen. Until a vault is set, drawing and clicks do nothing.
 */
#include "park/ui/VaultItemCtrl.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/util/Util.h"
#include "park/ui/VaultDetailWindow.h"
#include "shell/ScriptLocalization.h"

namespace Tidewell {

VaultItemCtrl::VaultItemCtrl(TQArt::NibVaultGridItemArtView& artView) : mArtView(artView) {
  if (engine::Button* button = artView.mBtnMain.Get()) button->onClick.Add({this, &VaultItemCtrl::OnBtnMain});
}

void VaultItemCtrl::SetData(VaultInfo& vaultInfo) { mVaultInfo = &vaultInfo; }

void VaultItemCtrl::SetVaultView() {
  TQArt::NibVaultGridItemArtView* view = mArtView.Get();
  if (!view || !mVaultInfo) return;
  const RefVault& row = mVaultInfo->mRefVault();
  engine::Log::Info(engine::Culture::Format("SetVaultView mVaultInfo:{0}", row.Index));
  const bool unlocked = mVaultInfo->mIsUnlocked();
  if (engine::SceneObject* locked = view->mGOLocked.Get()) locked->SetActive(!unlocked);
  if (engine::SceneObject* open = view->mGOUnlocked.Get()) open->SetActive(unlocked);
  // Only the image belonging to the current state gets the sprite; the other one keeps what it
  // had.
  engine::Image* icon = unlocked ? view->mImgUnlocked.Get() : view->mImgLocked.Get();
  if (icon) icon->SetSprite(row.IconSprite());
  if (unlocked) {
    if (engine::Text* level = view->mTxtLv.Get()) level->SetText(engine::Culture::Format("Lv{0}", mVaultInfo->mLevel()));
    // Needed because the locked path below may have hidden this button while the vault was not yet
    // next in order.
    if (engine::Button* button = view->mBtnMain.Get()) button->sceneObject().SetActive(true);
    return;
  }
  if (engine::Text* cost = view->mTxtCost.Get()) {
    // Only a cost of exactly zero shows the free text; other costs are shortened by ShortStr.
    cost->SetText(row.Cost == 0.0 ? ScriptLocalization::FREE() : Util::ShortStr(row.Cost, false, false));
  }
  if (engine::Button* button = view->mBtnMain.Get()) button->sceneObject().SetActive(mVaultInfo->mIsUnlockOrder());
}

void VaultItemCtrl::OnBtnMain() {
  if (!mVaultInfo) return;
  if (VaultDetailWindow* detail = VaultDetailWindow::Instance()) detail->OpenVault(*mVaultInfo);
}

}  // namespace Tidewell
