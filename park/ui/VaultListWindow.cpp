/*
 * Keeps one cell controller per vault in the order of the manager's list, so index i means the
 * same vault in both. OnInitData creates the cells that are lacking and Refresh binds and draws
 * them; OnPreOpen runs them in that order so that new cells are drawn on the same opening. A vault
 * change only redraws.
 */
#include "park/ui/VaultListWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "framework/events/EventManager.h"
#include "park/economy/VaultMgr.h"

namespace Tidewell {
namespace {
const engine::ComponentRegistrar<VaultListWindow> registerVaultListWindow;
}  // namespace

void VaultListWindow::InitCtrl() { mArtWin = GetComponent<TQArt::NibVaultListArtWin>(); }

void VaultListWindow::OnPreOpen() {
  OnInitData();
  Refresh();
}

void VaultListWindow::InitMsg() {
  if (engine::Button* close = mArtWin ? mArtWin->mBtnClose.Get() : nullptr) {
    close->onClick.Add({this, &VaultListWindow::OnBtnClose});
  }
  Pebblekit::EventManager::AddListener(this, &VaultListWindow::OnVaultChange);
}

void VaultListWindow::ClearMsg() {
  // Drops every handler on the button, not just the one InitMsg added, so a handler attached
  // elsewhere would go too.
  if (engine::Button* close = mArtWin ? mArtWin->mBtnClose.Get() : nullptr) close->onClick.Clear();
  Pebblekit::EventManager::RemoveListener(this, &VaultListWindow::OnVaultChange);
}

void VaultListWindow::OnInitData() {
  const VaultMgr* vaults = VaultMgr::Instance();
  engine::SceneObject* content = mArtWin ? mArtWin->mGridContent.Get() : nullptr;
  if (!vaults || !content || !mArtWin->mItemTemplate) return;
  if (mViewList.size() == vaults->mInfoList().size()) return;
  // Starts after the existing cells: with 6 cells and 8 vaults it makes only indexes 6 and 7.
  for (std::size_t i = mViewList.size(); i < vaults->mInfoList().size(); ++i) {
    engine::SceneObject& cell = engine::Instantiate(*mArtWin->mItemTemplate, content);
    // At least one column, since a zero would be a divisor in the next two lines.
    const int columns = std::max(1, mArtWin->mColumns);
    const auto column = static_cast<float>(static_cast<int>(i) % columns);
    const auto line = static_cast<float>(static_cast<int>(i) / columns);
    cell.SetLocalPosition({mArtWin->mFirstCell.x + column * mArtWin->mCellStep.x,
                           mArtWin->mFirstCell.y - line * mArtWin->mCellStep.y, 0.0f});
    auto* view = cell.GetComponent<TQArt::NibVaultGridItemArtView>();
    if (!view) {
      engine::Log::Error("VaultListWindow: the cell template has no NibVaultGridItemArtView");
      return;
    }
    mViewList.push_back(std::make_unique<VaultItemCtrl>(*view));
  }
}

void VaultListWindow::Refresh() {
  const VaultMgr* vaults = VaultMgr::Instance();
  if (!vaults) return;
  // Stops at the shorter of the two lists, as there may be fewer cells than vaults if OnInitData
  // returned early.
  for (std::size_t i = 0; i < mViewList.size() && i < vaults->mInfoList().size(); ++i) {
    mViewList[i]->SetData(*vaults->mInfoList()[i]);
    mViewList[i]->SetVaultView();
  }
}

}  // namespace Tidewell
