#pragma once
// The list shop: the shop's time warps and boosts, one cell per item in two sections. Cells are made
// as needed and kept; those beyond the items are hidden.

#include <memory>
#include <vector>

#include "monetisation/RewardTypes.h"
#include "monetisation/shop/ui/ShopArtRecords.h"
#include "monetisation/shop/ui/ShopItemView.h"
#include "ui/window/BaseWindowWrapper.h"

namespace TQFramework::UI {

class ShopV2Window : public BaseWindowWrapper<ShopV2Window> {
 public:
  TQArt::ShopArtWin* mShopArtWin = nullptr;
  std::vector<std::unique_ptr<ShopItemView>> mTimeViewList;
  std::vector<std::unique_ptr<ShopItemView>> mBoostViewList;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void SetData(RewardType rewardType, const std::shared_ptr<const engine::Template>& cellTemplate,
               engine::SceneObject* container, std::vector<std::unique_ptr<ShopItemView>>& views);
  void OnCloseClick();
};

}  // namespace TQFramework::UI
