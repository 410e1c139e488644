/*
 * Fills one list-shop cell from a shop item and turns a tap into a purchase. The constructor hooks
 * the button once; SetData stores the item and redraws the cell, and ClearData hides it and drops
 * the item, so the single handler acts on whichever item was set last. The item is held by plain
 * pointer and must outlive its stay in the cell.
 */
#include "monetisation/shop/ui/ShopItemView.h"

#include "engine/core/Culture.h"
#include "engine/l10n/Localization.h"
#include "framework/events/EventManager.h"
#include "monetisation/shop/ShopItemInfo.h"
#include "park/model/FactoryMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"
#include "ui/toast/MsgTipWindow.h"

namespace TQFramework::UI {
namespace {

constexpr int kFlyIcons = 20;

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->SetText(text);
}

}  // namespace

ShopItemView::ShopItemView(TQArt::ShopItemArtView& artView) : mShopItemArtView(&artView) {
  // Hooked here and not in SetData, which runs on every refill and would add the handler again
  // each time.
  if (engine::Button* button = artView.button.Get()) button->onClick.Add({this, &ShopItemView::OnClick});
}

void ShopItemView::SetData(ShopItemInfo& info) {
  mShopItemInfo = &info;
  TQArt::ShopItemArtView* view = mShopItemArtView.Get();
  if (!view) return;
  // Brings back a kept cell that ClearData had hidden.
  view->sceneObject().SetActive(true);
  const RefShop& row = info.mRefShop;
  const std::string cost = engine::Culture::Format("{0}", row.Cost);
  if (engine::Image* icon = view->imgIcon.Get()) icon->SetSprite(row.ProjectIcon());
  if (row.RewardType == RewardType::TimeWarp) {
    SetLabel(view->txtMul, engine::Localization::GetTranslation(row.Desc));
    // The title is the warp's worth in coins at this moment: a base income of 50 per second and a
    // Value of 3600 give 180000, then shortened. It does not follow the income until the next
    // SetData.
    SetLabel(view->txtTitle, FrameworkUtil::ShortStr(Tidewell::FactoryMgr::Instance().IncomeBasePerSec() *
                                                     static_cast<double>(row.Value)));
    SetLabel(view->txtCost, cost);
  } else if (row.RewardType == RewardType::Boost) {
    SetLabel(view->txtMul, "X2");
    SetLabel(view->txtTitle, engine::Localization::GetTranslation(row.Desc));
    SetLabel(view->txtCost, cost);
  }
}

void ShopItemView::ClearData() {
  if (TQArt::ShopItemArtView* view = mShopItemArtView.Get()) view->sceneObject().SetActive(false);
  mShopItemInfo = nullptr;
}

void ShopItemView::OnClick() {
  // Null before the first SetData and after ClearData.
  if (!mShopItemInfo) return;
  if (!mShopItemInfo->mCanUnlocked()) {
    MsgTipWindow::Show("Not much diamonds");
    return;
  }
  // The rest works on this reference, so it keeps to the item being bought even if mShopItemInfo
  // changes during Buy.
  ShopItemInfo& item = *mShopItemInfo;
  item.Buy();
  TQArt::ShopItemArtView* view = mShopItemArtView.Get();
  engine::Button* button = view ? view->button.Get() : nullptr;
  if (item.mRefShop.RewardType == RewardType::TimeWarp && button) {
    Pebblekit::EventManager::Broadcast(
        LGCoinFly(Tidewell::CurrencyType::Coin, button->sceneObject().position(), kFlyIcons));
  }
}

}  // namespace TQFramework::UI
