#pragma once
// One cell of the list shop: a time warp or a boost with its price; a tap buys it.

#include "engine/core/Delegate.h"
#include "engine/scene/Ref.h"
#include "monetisation/shop/ui/ShopArtRecords.h"

class ShopItemInfo;

namespace TQFramework::UI {

class ShopItemView : public engine::Trackable {
 public:
  engine::Ref<TQArt::ShopItemArtView> mShopItemArtView;
  ShopItemInfo* mShopItemInfo = nullptr;

  explicit ShopItemView(TQArt::ShopItemArtView& artView);
  virtual ~ShopItemView() = default;
  ShopItemView(const ShopItemView&) = delete;
  ShopItemView& operator=(const ShopItemView&) = delete;

  void SetData(ShopItemInfo& info);
  void ClearData();
  // Buys; a time warp flies coins to the currency bar as soon as the purchase has started.
  virtual void OnClick();
};

}  // namespace TQFramework::UI
