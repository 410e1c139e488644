/*
 * Turns a bought box into skins and shows them. Each grant draws from the current SkinLogic and
 * passes the list to PurchaseResultWindow; a box offer also pays diamonds on the way. Register
 * ties the three shop grants to their reward kinds, after which ShopMgr runs them from the buy
 * flow, while the free box comes in through the park's seam with no shop item behind it.
 */
#include "monetisation/shop/ShopBoxGrants.h"

#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "monetisation/shop/ShopMgr.h"
#include "monetisation/shop/ui/PurchaseResultWindow.h"
#include "park/model/CoinMgr.h"
#include "park/model/ParkSeams.h"
#include "park/skins/SkinLogic.h"

namespace Tidewell {
namespace {

// PurchaseWindow writes "2 items" and "6 items" as fixed text, so a change to kSmallBoxItems or
// kBigBoxItems has to be made there as well.
std::vector<SkinInfo*> DrawSmallBox(SkinLogic& skins) {
  return skins.RandomBox(ShopBoxGrants::kSmallBoxItems, 80, 17, 3, 0);
}

std::vector<SkinInfo*> DrawBigBox(SkinLogic& skins) {
  return skins.RandomBox(ShopBoxGrants::kBigBoxItems, 50, 30, 15, 5);
}

// Null after logging the item id. The shop grants then carry on with an empty skin list, so the
// result window still opens.
SkinLogic* Skins(int itemID) {
  SkinLogic* skins = SkinLogic::Current();
  if (!skins) engine::Log::Error(engine::Culture::Format("Shop item {0}: no skin manager to draw a box", itemID));
  return skins;
}

class FreeBoxCalls final : public IBoxCalls {
 public:
  void FixedSmallBox() override { ShopBoxGrants::FixedSmallBox(); }
};

}  // namespace

void ShopBoxGrants::SmallBox(ShopItemInfo& item) {
  SkinLogic* skins = Skins(item.mRefShop.ItemId);
  PurchaseResultWindow::OpenWin(0, skins ? DrawSmallBox(*skins) : std::vector<SkinInfo*>{});
}

void ShopBoxGrants::BigBox(ShopItemInfo& item) {
  SkinLogic* skins = Skins(item.mRefShop.ItemId);
  PurchaseResultWindow::OpenWin(0, skins ? DrawBigBox(*skins) : std::vector<SkinInfo*>{});
}

void ShopBoxGrants::BoxOffer(ShopItemInfo& item) {
  const std::optional<RefShop::BoxOfferParts> parts = item.mRefShop.BoxOffer();
  // Buy has already refused such a row through GrantFault, which uses the same parse. This check
  // covers calls that reach the grant another way, and it returns before any draw or payment.
  if (!parts) {
    engine::Log::Error(engine::Culture::Format("Shop item {0}: box offer \"{1}\" is not three whole numbers",
                                               item.mRefShop.ItemId, item.mRefShop.ValueParam));
    return;
  }
  std::vector<SkinInfo*> won;
  // For "1_2_50" this asks for 6 skins, then 2 and 2 more, 10 in one list. With no skin manager
  // both loops are skipped, but the diamonds below are still added and shown.
  if (SkinLogic* skins = Skins(item.mRefShop.ItemId)) {
    for (int i = 0; i < parts->bigBoxes; ++i) {
      const std::vector<SkinInfo*> drawn = DrawBigBox(*skins);
      won.insert(won.end(), drawn.begin(), drawn.end());
    }
    for (int i = 0; i < parts->smallBoxes; ++i) {
      const std::vector<SkinInfo*> drawn = DrawSmallBox(*skins);
      won.insert(won.end(), drawn.begin(), drawn.end());
    }
  }
  if (CoinMgr* coins = CoinMgr::Instance()) coins->AddDiamond(parts->diamonds);
  PurchaseResultWindow::OpenWin(parts->diamonds, std::move(won));
}

void ShopBoxGrants::FixedSmallBox() {
  SkinLogic* skins = SkinLogic::Current();
  if (!skins) engine::Log::Error("FixedSmallBox: no skin manager to draw the free box");
  PurchaseResultWindow::OpenWin(0, skins ? skins->SmallHatReward() : std::vector<SkinInfo*>{});
}

void ShopBoxGrants::Register(ShopMgr& shop) {
  shop.RegShopItemTypeCB(RewardType::SmallBox, &ShopBoxGrants::SmallBox);
  shop.RegShopItemTypeCB(RewardType::BigBox, &ShopBoxGrants::BigBox);
  shop.RegShopItemTypeCB(RewardType::BoxOffer, &ShopBoxGrants::BoxOffer);
  // Static because the seam is given its address and uses it after Register has returned.
  static FreeBoxCalls freeBox;
  ParkSeams::Install(&freeBox);
}

}  // namespace Tidewell
