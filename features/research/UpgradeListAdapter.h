#pragma once
// The research list: one row per research of the shown tab with its level, bonus, price and buy buttons.

#include <memory>

#include "engine/ui/ScrollViewItemList.h"
#include "engine/ui/ScrollViewListAdapter.h"
#include "features/research/UpgradeArt.h"

class UpgradeInfo;

struct UpgradeListItemVM {
  UpgradeInfo* mData = nullptr;
};

class UpgradeListItemVH : public engine::ScrollViewHolder {
 public:
  TQArt::UpgradeItemArtView* mItemView = nullptr;
  UpgradeInfo* upgradeInfo = nullptr;

  void CollectViews() override;
  void SetData(UpgradeInfo* info);
  void Refresh();
  void OnUpgradeClick();
  void OnFreeClick();
};

class UpgradeListAdapter : public engine::ScrollViewListAdapter<UpgradeListItemVH> {
 public:
  // None until the adapter's first frame.
  std::unique_ptr<engine::ScrollViewItemList<UpgradeListItemVM>> Data;

 protected:
  void OnFirstFrame() override;
  void UpdateViewsHolder(UpgradeListItemVH& holder) override;
};
