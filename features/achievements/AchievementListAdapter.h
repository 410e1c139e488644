#pragma once
// The achievement list: one row per achievement of the current park, each with its goal, its count, a
// progress bar and a claim button.

#include <memory>

#include "engine/ui/ScrollViewItemList.h"
#include "engine/ui/ScrollViewListAdapter.h"
#include "features/achievements/AchievementArt.h"

class AchievementData;

struct AchievementListItemVM {
  AchievementData* mAchievementData = nullptr;
};

class AchievementListItemVH : public engine::ScrollViewHolder {
 public:
  TQArt::AchievementItemArtView* mItemView = nullptr;
  AchievementData* mData = nullptr;

  void CollectViews() override;
  void Refresh();
  void OnCompleteClick();
};

class AchievementListAdapter : public engine::ScrollViewListAdapter<AchievementListItemVH> {
 public:
  // None until the adapter's first frame.
  std::unique_ptr<engine::ScrollViewItemList<AchievementListItemVM>> Data;

 protected:
  void OnFirstFrame() override;
  void UpdateViewsHolder(AchievementListItemVH& holder) override;
};
