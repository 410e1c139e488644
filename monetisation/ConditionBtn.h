#pragma once
// The ad-capable reward button: the reward's amount and currency icon, the ad info in ad mode, hidden
// whole while the action is locked.

#include "monetisation/AdBtnArtViews.h"
#include "monetisation/BaseADBtn.h"

class ConditionBtn : public BaseADBtn {
 public:
  explicit ConditionBtn(TQArt::ConditionBtnArtView& artView);

  void RefreshAD(Pebblekit::CheckResult checkResult, CommonAdType adType, bool forceDisableAD,
                 RewardType rewardType, double reward);
  void OnAdStatus(bool enableAD) override;

  engine::SceneObject* ArtObject() const;
  RewardType mRewardType() const { return mRewardType_; }
  double mReward() const { return mReward_; }

 private:
  engine::Ref<TQArt::ConditionBtnArtView> mArtView;
  RewardType mRewardType_ = RewardType::Coin;
  double mReward_ = 0.0;
};
