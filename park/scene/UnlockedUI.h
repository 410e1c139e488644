#pragma once
// The level panel of an unlocked block: level, name, ticket price, ride time, stars, the level-up button
// and the rewarded-ad level-up.

#include "engine/scene/Ref.h"
#include "park/scene/BlockArtViews.h"

class LGRVLoadSucceed;

namespace Tidewell {

class ProducerBlock;

class UnlockedUI {
 public:
  // Free level-ups one granted ad gives at most.
  static constexpr int kAdUpgradeLevels = 5;

  // Binds the level-up and the ad button.
  explicit UnlockedUI(NibBlockUnlockArtView& artView);
  ~UnlockedUI();
  UnlockedUI(const UnlockedUI&) = delete;
  UnlockedUI& operator=(const UnlockedUI&) = delete;

  void SetData(ProducerBlock& block);
  void Refresh();
  void RefreshViews();
  void RefreshCanUpMainLV();
  void RefreshUpgradeAD();
  // Shows the first maxLevel star slots, the first level of them filled.
  void SetStarLevel(int level, int maxLevel);
  // A second Show logs and changes nothing; the panel listens for loaded ads while shown.
  void Show();
  void Hide();
  void OnRVloaded(const LGRVLoadSucceed& evt);
  void OnUpgrade();
  void OnAdUpgrade();

  bool mIsShow = false;
  ProducerBlock* mProducerBlock() const { return mProducerBlock_.Get(); }

 private:
  // Levels up for free after a granted ad.
  void OnAdRewarded();
  // The diamonds of a level-up fly from the level-up button.
  void FlyDiamonds(int count) const;

  engine::Ref<NibBlockUnlockArtView> mNibBlockUnlockArtView;
  engine::Ref<ProducerBlock> mProducerBlock_;
};

}  // namespace Tidewell
