#pragma once
// The task window's recycling list: one model per unfinished task of the current park, cheapest first.

#include <memory>

#include "engine/ui/ScrollViewItemList.h"
#include "engine/ui/ScrollViewListAdapter.h"
#include "park/economy/MainTaskInfo.h"
#include "park/ui/AchievementListItemVH.h"

namespace Tidewell {

struct UpgradeValsListItemVM {
  MainTaskInfo* mData = nullptr;
};

class UpgradeValsListAdapter : public engine::ScrollViewListAdapter<AchievementListItemVH> {
 public:
  // Made on the adapter's first frame; null before.
  std::unique_ptr<engine::ScrollViewItemList<UpgradeValsListItemVM>> Data;

 protected:
  void OnFirstFrame() override;
  void UpdateViewsHolder(AchievementListItemVH& row) override;
};

}  // namespace Tidewell
