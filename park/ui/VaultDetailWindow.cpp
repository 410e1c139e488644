/*
 * Shows one vault and lets the player unlock or upgrade it. OpenVault stores the vault before
 * opening, because OnPreOpen redraws from mVaultInfo. The button handler does not redraw anything
 * itself: Refresh runs on opening and on a vault change event, which the window hears between
 * InitMsg and ClearMsg.
 */
#include "park/ui/VaultDetailWindow.h"

#include "engine/core/Culture.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EventManager.h"

namespace Tidewell {
namespace {
const engine::ComponentRegistrar<VaultDetailWindow> registerVaultDetailWindow;

// Accepts an unbound label, so Refresh can go through its texts without a check for each.
void Show(engine::Ref<engine::Text>& label, std::string_view text) {
  if (engine::Text* shown = label.Get()) shown->SetText(text);
}

}  // namespace

void VaultDetailWindow::OpenVault(VaultInfo& vaultInfo) {
  // Only the address is kept, so the vault must outlive its use by this window.
  mVaultInfo = &vaultInfo;
  OpenWindow();
}

void VaultDetailWindow::InitCtrl() { mArtWin = GetComponent<TQArt::NibVaultDetailArtWin>(); }

void VaultDetailWindow::InitMsg() {
  if (!mArtWin) return;
  if (engine::Button* close = mArtWin->mBtnClose.Get()) close->onClick.Add({this, &VaultDetailWindow::OnBtnClose});
  if (engine::Button* main = mArtWin->mBtnMain.Get()) main->onClick.Add({this, &VaultDetailWindow::OnBtnMain});
  Pebblekit::EventManager::AddListener(this, &VaultDetailWindow::OnVaultChange);
}

void VaultDetailWindow::ClearMsg() {
  if (!mArtWin) return;
  if (engine::Button* close = mArtWin->mBtnClose.Get()) close->onClick.Remove({this, &VaultDetailWindow::OnBtnClose});
  if (engine::Button* main = mArtWin->mBtnMain.Get()) main->onClick.Remove({this, &VaultDetailWindow::OnBtnMain});
  Pebblekit::EventManager::RemoveListener(this, &VaultDetailWindow::OnVaultChange);
}

void VaultDetailWindow::Refresh() {
  if (!mArtWin || !mVaultInfo) return;
  const RefVault& row = mVaultInfo->mRefVault();
  Show(mArtWin->mTxtTitle, engine::Localization::GetTranslation(row.Title));
  Show(mArtWin->mTxtDesc, engine::Localization::GetTranslation(row.Desc));
  Show(mArtWin->mTxtLevel, engine::Culture::Format("Lv{0}", mVaultInfo->mLevel()));
  if (engine::Image* icon = mArtWin->mImgIcon.Get()) icon->SetSprite(row.IconSprite());
  Show(mArtWin->mTxtEffectDesc, engine::Localization::GetTranslation(row.EffectDesc));
  Show(mArtWin->mTxtEffectVals, mVaultInfo->mEffectValDesc());
  // Read once and used for the caption, the price and the check, so the three describe the same
  // action.
  const bool unlocked = mVaultInfo->mIsUnlocked();
  Show(mArtWin->mTxtBtnDesc, unlocked ? "Upgrade" : "Unlock");
  // An unlocked vault shows the price of its next upgrade, a locked one the unlock price from its
  // table row.
  Show(mArtWin->mTxtBtnCost, engine::Culture::FormatDouble(unlocked ? mVaultInfo->mUpgradeCost() : row.Cost));
  if (engine::Button* main = mArtWin->mBtnMain.Get()) {
    main->SetInteractable(unlocked ? mVaultInfo->mCanUpgrade().mSuccess : mVaultInfo->mCanUnlock().mSuccess);
  }
}

void VaultDetailWindow::OnBtnMain() {
  if (!mVaultInfo) return;
  // The state is asked for again at the click instead of being remembered from the last Refresh,
  // so the action follows the vault as it is now.
  if (mVaultInfo->mIsUnlocked()) {
    mVaultInfo->Upgrade();
  } else {
    mVaultInfo->Unlock();
  }
}

}  // namespace Tidewell
