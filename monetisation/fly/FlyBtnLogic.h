#pragma once
// One flying-reward side button of the main screen: shown from when the claim window is declined until
// its time runs out or the player uses it.

#include <functional>
#include <string>

#include "monetisation/RewardTypes.h"

class FlyBtnLogic {
 public:
  explicit FlyBtnLogic(FlyRewardType flyRewardType) : mFlyRewardType_(flyRewardType) {}

  bool IsShowFlyBtn() const { return IsShowFlyBtn_; }
  FlyRewardType mFlyRewardType() const { return mFlyRewardType_; }
  float mFlyBtnPassTime() const { return mFlyBtnPassTime_; }
  // The designer's MaxAdBtnSecs less the time shown; 0 while hidden.
  float mFlyBtnLeftTime() const;
  std::string mLeftTimeStr() const;

  // Shows the button from 0 and announces it; nothing when it is shown already.
  void OpenFlyBtn();
  // Hides the button and announces it, also when it was hidden.
  void CloseFlyBtn();
  // Every frame: counts the time shown and hides the button when it runs out, or, for the add-hero kind,
  // when the installed check says no.
  void UpdateFlyBtn(const std::function<bool()>& checkAddHero);

 private:
  bool IsShowFlyBtn_ = false;
  FlyRewardType mFlyRewardType_;
  float mFlyBtnPassTime_ = 0.0f;
};
