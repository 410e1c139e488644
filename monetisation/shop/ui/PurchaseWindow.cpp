/*
 * Fills and wires the shop window's five fixed slots: one time warp, two boosts and two boxes.
 * Each slot is tied to an item id, by which both the drawing and the buy click look the item up in
 * the current ShopMgr. A click only starts ShopItemInfo::Buy; the outcome comes back as an event,
 * for which the window listens between InitMsg and ClearMsg. Slots whose item does not exist are
 * hidden.
 */
#include "monetisation/shop/ui/PurchaseWindow.h"

#include <string>

#include "engine/core/Culture.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "monetisation/shop/ShopMgr.h"
#include "park/model/FactoryMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/ShopEvents.h"

namespace Tidewell {
namespace {

const engine::ComponentRegistrar<PurchaseWindow> registerPurchaseWindow;

void SetPlain(const engine::Ref<engine::Text>& label, int number) { Util::SetText(label, static_cast<float>(number)); }

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->SetText(text);
}

}  // namespace

void PurchaseWindow::InitCtrl() { mArtWin = GetComponent<TQArt::NibPurchaseArtWin>(); }

void PurchaseWindow::OnPreOpen() {
  Refresh();
  if (!mArtWin) return;
  // Facility 1 hides the related skin objects and any higher id shows them. This is decided at
  // opening only; Refresh does not touch it.
  const bool pastFirstPark = FactoryMgr::Instance().CurFacID() > 1;
  for (const engine::Ref<engine::SceneObject>& related : mArtWin->mGoRelatedSkin) {
    if (engine::SceneObject* shown = related.Get()) shown->SetActive(pastFirstPark);
  }
}

void PurchaseWindow::InitMsg() {
  if (!mArtWin) return;
  if (engine::Button* close = mArtWin->mBtnClose.Get()) {
    close->onClick.Add({*this, [this] { CloseWindow(); }});
  }
  // The pairs of slot and item must match those in Refresh, or a button would buy something other
  // than what its slot shows.
  WireSlot(mArtWin->mCash1.Get(), kTimeWarpItem);
  WireSlot(mArtWin->mCash2.Get(), kBoostItems[0]);
  WireSlot(mArtWin->mCash3.Get(), kBoostItems[1]);
  WireSlot(mArtWin->mEquip1.Get(), kBoxItems[0]);
  WireSlot(mArtWin->mEquip2.Get(), kBoxItems[1]);
  Pebblekit::EventManager::AddListener(this, &PurchaseWindow::OnShopInited);
  Pebblekit::EventManager::AddListener(this, &PurchaseWindow::OnShopBuyItem);
}

void PurchaseWindow::WireSlot(TQArt::NibPurchaseItem1ArtView* slot, int itemID) {
  if (engine::Button* buy = slot ? slot->mBtnMain.Get() : nullptr) {
    // The id is captured and not the item, because ShopMgr::Init destroys and rebuilds the items.
    buy->onClick.Add({*this, [this, itemID] { BuyWithIndex(itemID); }});
  }
}

// Goes over the same five slots as InitMsg. A slot added there has to be added here too, or its
// button keeps the old handler and gets another at the next InitMsg.
void PurchaseWindow::ClearMsg() {
  if (mArtWin) {
    if (engine::Button* close = mArtWin->mBtnClose.Get()) close->onClick.Clear();
    for (auto* slot : {mArtWin->mCash1.Get(), mArtWin->mCash2.Get(), mArtWin->mCash3.Get(), mArtWin->mEquip1.Get(),
                       mArtWin->mEquip2.Get()}) {
      if (engine::Button* buy = slot ? slot->mBtnMain.Get() : nullptr) buy->onClick.Clear();
    }
  }
  Pebblekit::EventManager::RemoveListener(this, &PurchaseWindow::OnShopInited);
  Pebblekit::EventManager::RemoveListener(this, &PurchaseWindow::OnShopBuyItem);
}

void PurchaseWindow::Refresh() {
  if (!mArtWin) return;
  FillTimeWarp(mArtWin->mCash1.Get(), kTimeWarpItem);
  FillBoost(mArtWin->mCash2.Get(), kBoostItems[0]);
  FillBoost(mArtWin->mCash3.Get(), kBoostItems[1]);
  FillBox(mArtWin->mEquip1.Get(), kBoxItems[0]);
  FillBox(mArtWin->mEquip2.Get(), kBoxItems[1]);
}

// Does nothing when there is no shop or no such item. Whether the item can be bought is left to
// Buy, so a refused click still gets its message and event.
void PurchaseWindow::BuyWithIndex(int itemID) {
  ShopMgr* shop = ShopMgr::Current();
  if (ShopItemInfo* item = shop ? shop->ShopInfoOfID(itemID) : nullptr) item->Buy();
}

// Null means there is nothing to fill, either because the art has no such slot or because the item
// is missing. Showing the slot again matters as well: one hidden while the shop was absent returns
// at the next Refresh.
ShopItemInfo* PurchaseWindow::ShowSlot(TQArt::NibPurchaseItem1ArtView* slot, int itemID) {
  if (!slot) return nullptr;
  ShopMgr* shop = ShopMgr::Current();
  ShopItemInfo* item = shop ? shop->ShopInfoOfID(itemID) : nullptr;
  slot->sceneObject().SetActive(item != nullptr);
  return item;
}

void PurchaseWindow::FillTimeWarp(TQArt::NibPurchaseItem1ArtView* slot, int itemID) {
  ShopItemInfo* item = ShowSlot(slot, itemID);
  if (!item) return;
  // Matches the payout in ShopItemInfo::GrantOwn: at 10 a second, 3600 seconds give 36000. The
  // amount is fixed when drawn, while the grant uses the income at the time of purchase.
  const double coins = FactoryMgr::Instance().IncomeBasePerSec() * static_cast<double>(ShopItemInfo::kTimeWarpSecs);
  SetLabel(slot->mTxtTitle, FrameworkUtil::ShortStr(coins));
  if (engine::Text* sub = slot->mTxtSubTitle.Get()) {
    sub->sceneObject().SetActive(true);
    sub->SetText("");
  }
  // The same test as in Buy, so "Free" is shown just when the next purchase would spend a free
  // use.
  if (item->mIsFree()) {
    SetLabel(slot->mTxtCost, "Free");
  } else {
    SetPlain(slot->mTxtCost, item->mRefShop.Cost);
  }
}

void PurchaseWindow::FillBoost(TQArt::NibPurchaseItem1ArtView* slot, int itemID) {
  ShopItemInfo* item = ShowSlot(slot, itemID);
  if (!item) return;
  // Desc holds a translation term, not text to show, so it goes through Localization first.
  SetLabel(slot->mTxtTitle, engine::Localization::GetTranslation(item->mRefShop.Desc));
  // Whole minutes from seconds, as in ShopItemInfo::mDesc: 1800 shows "30m".
  SetLabel(slot->mTxtSubTitle, engine::Culture::Format("{0}m", item->mRefShop.Value / 60));
  SetPlain(slot->mTxtCost, item->mRefShop.Cost);
}

void PurchaseWindow::FillBox(TQArt::NibPurchaseItem1ArtView* slot, int itemID) {
  ShopItemInfo* item = ShowSlot(slot, itemID);
  if (!item) return;
  SetLabel(slot->mTxtTitle, engine::Localization::GetTranslation(item->mRefShop.Desc));
  const RewardType reward = item->mRefShop.RewardType;
  // Fixed text that has to agree with kBigBoxItems (6) and kSmallBoxItems (2) in ShopBoxGrants.
  // Other reward kinds, a box offer among them, show "-".
  SetLabel(slot->mTxtSubTitle, reward == RewardType::BigBox     ? "6 items"
                               : reward == RewardType::SmallBox ? "2 items"
                                                                : "-");
  SetPlain(slot->mTxtCost, item->mRefShop.Cost);
}

}  // namespace Tidewell
