/*
 * Creates the list's model store before the base class's first-frame step runs, then fills rows
 * from it, skipping rows that have no model or task.
 */
#include "park/ui/UpgradeValsListAdapter.h"

namespace Tidewell {

void UpgradeValsListAdapter::OnFirstFrame() {
  Data = std::make_unique<engine::ScrollViewItemList<UpgradeValsListItemVM>>(*this);
  ScrollViewListAdapter::OnFirstFrame();
}

void UpgradeValsListAdapter::UpdateViewsHolder(AchievementListItemVH& row) {
  const auto index = static_cast<std::size_t>(row.itemIndex());
  if (!Data || index >= Data->Count()) return;
  if (MainTaskInfo* task = (*Data)[index].mData) row.SetData(*task);
}

}  // namespace Tidewell
