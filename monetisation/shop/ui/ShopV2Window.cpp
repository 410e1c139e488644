/*
 * Runs the list shop: each open refills the time-warp section and then the boost section from the
 * shop's items through one shared SetData. InitCtrl has to run first, as the other steps do
 * nothing without mShopArtWin. Cells are matched to items by position and reused between opens,
 * and each cell handles its own taps, so the window itself listens only to the close button.
 */
#include "monetisation/shop/ui/ShopV2Window.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "monetisation/shop/ShopMgr.h"

namespace TQFramework::UI {
namespace {
const engine::ComponentRegistrar<ShopV2Window> registerShopV2Window;
}  // namespace

void ShopV2Window::InitCtrl() { mShopArtWin = GetComponent<TQArt::ShopArtWin>(); }

void ShopV2Window::OnPreOpen() {
  if (!mShopArtWin) return;
  SetData(RewardType::TimeWarp, mShopArtWin->timeItem, mShopArtWin->timeContainer.Get(), mTimeViewList);
  SetData(RewardType::Boost, mShopArtWin->boostItem, mShopArtWin->boostContainer.Get(), mBoostViewList);
}

void ShopV2Window::InitMsg() {
  if (engine::Button* close = mShopArtWin ? mShopArtWin->btnClose.Get() : nullptr) {
    close->onClick.Add({this, &ShopV2Window::OnCloseClick});
  }
}

void ShopV2Window::ClearMsg() {
  // Takes every handler off the button, not just the one InitMsg added.
  if (engine::Button* close = mShopArtWin ? mShopArtWin->btnClose.Get() : nullptr) close->onClick.Clear();
}

void ShopV2Window::OnCloseClick() {
  engine::Log::Info("OnCloseClick");
  CloseWindow();
}

void ShopV2Window::SetData(RewardType rewardType, const std::shared_ptr<const engine::Template>& cellTemplate,
                           engine::SceneObject* container, std::vector<std::unique_ptr<ShopItemView>>& views) {
  ShopMgr* shop = ShopMgr::Current();
  // Without a shop the list is empty, so the last loop hides all cells of the section.
  const std::vector<ShopItemInfo*> infos = shop ? shop->GetTypeList(rewardType) : std::vector<ShopItemInfo*>{};
  engine::Log::Info(engine::Culture::Format("SetData infos:{0}", infos.size()));
  for (std::size_t i = 0; i < infos.size(); ++i) {
    // i never passes views.size(), because each earlier turn found or added its cell; one
    // push_back is therefore enough.
    if (i == views.size()) {
      if (!cellTemplate || !container) {
        engine::Log::Error("ShopV2Window: no cell template or container for " + engine::EnumName(rewardType));
        break;
      }
      engine::SceneObject& cell = engine::Instantiate(*cellTemplate, container);
      // Cells go downwards from 0: with the default step of 150, the third one (i = 2) sits at y
      // -300.
      cell.SetLocalPosition({0.0f, -static_cast<float>(i) * mShopArtWin->mCellStep, 0.0f});
      auto* art = cell.GetComponent<TQArt::ShopItemArtView>();
      if (!art) {
        engine::Log::Error("ShopV2Window: the cell template has no ShopItemArtView");
        break;
      }
      views.push_back(std::make_unique<ShopItemView>(*art));
    }
    views[i]->SetData(*infos[i]);
  }
  // With five cells and three items, cells 3 and 4 are hidden but stay in the list for a later
  // open.
  for (std::size_t i = infos.size(); i < views.size(); ++i) views[i]->ClearData();
}

}  // namespace TQFramework::UI
