#pragma once
// One row of the task window: the task's title, description and icon and its buy button. The button
// pays with coins when they suffice; for the park's cheapest unfinished task it offers a rewarded ad
// while the coins are short and an ad can be shown.

#include "engine/ui/ScrollViewHolder.h"
#include "park/economy/MainTaskInfo.h"
#include "park/ui/NibUpgradeValsArtViews.h"

namespace Tidewell {

class AchievementListItemVH : public engine::ScrollViewHolder {
 public:
  engine::Ref<TQArt::NibUpgradeValsItemArtView> mArtView;
  MainTaskInfo* mData = nullptr;
  // Whether the button takes an ad rather than coins, as last drawn.
  bool mOffersAD = false;

  void CollectViews() override;
  void SetData(MainTaskInfo& task);
  void Refresh();
  // With an earned ad the task is applied free; otherwise it is bought when affordable.
  void OnUpgrade(bool isAD);

 private:
  void OnBtnUpgrade();
  static void Apply(MainTaskInfo& task, bool isAD);
};

}  // namespace Tidewell
