#pragma once
// The flying reward's claim window: offers one reward of a kind for a rewarded ad. Declining it leaves
// the kind's side button on the main screen for a while; a completed ad pays once and closes it.

#include "monetisation/RewardTypes.h"
#include "monetisation/fly/FlyArtRecords.h"
#include "ui/window/BaseWindowWrapper.h"

class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
 public:
  // The coin reward is this many seconds of base income.
  static constexpr double kCoinIncomeSecs = 150.0;
  static constexpr int kDiamondReward = 5;
  static constexpr int kCoinFlyIcons = 20;
  static constexpr int kDiamondFlyIcons = 10;
  static constexpr float kBgOpenSecs = 0.3f;

  TQArt::FlyRewardArtWin* mFlyRewardArtWin = nullptr;
  FlyRewardType curRewardType = FlyRewardType::Coin;
  // The coins and extra diamonds of the coin kind, drawn each time the window is filled.
  double reward = 0.0;
  int mDiamonReward = 0;

  // Fills the window for the kind and opens it.
  static void OpenWindow(FlyRewardType type);
  // The ad placement of a kind.
  static CommonAdType AdTypeOf(FlyRewardType type);

  void OnAdClick();
  void OnCloseClick();
  // The reward of the ad; only while the window is open, so one claim pays once.
  void SuccessAD();

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void Fill(FlyRewardType type);
};
