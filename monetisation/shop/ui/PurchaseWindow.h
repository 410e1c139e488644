#pragma once
// The live shop: five fixed slots bound to shop items 4 to 8 (a time warp, two boosts, two boxes),
// refilled on every open, on the store's ready event and after every purchase. A slot whose item the
// shop lacks is hidden.

#include "monetisation/shop/ui/ShopArtRecords.h"
#include "ui/window/BaseWindowWrapper.h"

class LGEventShopInited;
class LGEventShopBuyItem;
class ShopItemInfo;

namespace Tidewell {

class PurchaseWindow : public BaseWindowWrapper<PurchaseWindow> {
 public:
  static constexpr int kTimeWarpItem = 4;
  static constexpr int kBoostItems[] = {5, 6};
  static constexpr int kBoxItems[] = {7, 8};

  TQArt::NibPurchaseArtWin* mArtWin = nullptr;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void Refresh();
  void BuyWithIndex(int itemID);

 private:
  void OnShopInited(const LGEventShopInited&) { Refresh(); }
  void OnShopBuyItem(const LGEventShopBuyItem&) { Refresh(); }
  // The slot shown with the item's texts, or hidden without the item.
  static ShopItemInfo* ShowSlot(TQArt::NibPurchaseItem1ArtView* slot, int itemID);
  static void FillTimeWarp(TQArt::NibPurchaseItem1ArtView* slot, int itemID);
  static void FillBoost(TQArt::NibPurchaseItem1ArtView* slot, int itemID);
  static void FillBox(TQArt::NibPurchaseItem1ArtView* slot, int itemID);
  void WireSlot(TQArt::NibPurchaseItem1ArtView* slot, int itemID);
};

}  // namespace Tidewell
