#pragma once
// The box grants of the launch object: the shop's small box, big box and box offer, registered with the
// shop per reward kind, and the free box's two common hats, handed to the park through the box seam.
// Each draws its skins into the inventory and shows them in the box-result window.

class ShopItemInfo;
class ShopMgr;

namespace Tidewell {

class ShopBoxGrants {
 public:
  static constexpr int kSmallBoxItems = 2;
  static constexpr int kBigBoxItems = 6;

  static void SmallBox(ShopItemInfo& item);
  static void BigBox(ShopItemInfo& item);
  // ValueParam's big boxes, then its small boxes, all skins in one list, and its diamonds.
  static void BoxOffer(ShopItemInfo& item);
  static void FixedSmallBox();

  // Registers the three shop grants, in the order small box, big box, box offer, and puts the free box
  // behind the box seam.
  static void Register(ShopMgr& shop);
};

}  // namespace Tidewell
