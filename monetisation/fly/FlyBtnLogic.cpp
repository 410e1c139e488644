/*
 * Times one side button: opening starts it at zero, each update adds the frame's length, and
 * reaching MaxAdBtnSecs closes it.
 */
#include "monetisation/fly/FlyBtnLogic.h"

#include "engine/core/Time.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "monetisation/fly/FlyTuning.h"
#include "shell/events/BoostEvents.h"

float FlyBtnLogic::mFlyBtnLeftTime() const {
  // With a limit of 30 and 12 seconds passed this gives 18.
  return IsShowFlyBtn_ ? static_cast<float>(FlyTuning::Read().MaxAdBtnSecs) - mFlyBtnPassTime_ : 0.0f;
}

std::string FlyBtnLogic::mLeftTimeStr() const { return Util::GetTimeDesc(mFlyBtnLeftTime(), true); }

void FlyBtnLogic::OpenFlyBtn() {
  if (IsShowFlyBtn_) return;
  mFlyBtnPassTime_ = 0.0f;
  // State is set before the broadcast, so a listener that asks the button already sees it shown.
  IsShowFlyBtn_ = true;
  Pebblekit::EventManager::Broadcast(LGEventShowFlyBtn(mFlyRewardType_, true));
}

void FlyBtnLogic::CloseFlyBtn() {
  IsShowFlyBtn_ = false;
  mFlyBtnPassTime_ = 0.0f;
  Pebblekit::EventManager::Broadcast(LGEventShowFlyBtn(mFlyRewardType_, false));
}

void FlyBtnLogic::UpdateFlyBtn(const std::function<bool()>& checkAddHero) {
  if (!IsShowFlyBtn_) return;
  mFlyBtnPassTime_ += engine::Time::frameDelta();
  if (mFlyBtnPassTime_ >= static_cast<float>(FlyTuning::Read().MaxAdBtnSecs)) {
    CloseFlyBtn();
  } else if (mFlyRewardType_ == FlyRewardType::AddHero && checkAddHero && !checkAddHero()) {
    CloseFlyBtn();
  }
}
