/*
 * Runs a spin from the tap to the payout. InitCtrl collects the slot views and OnPreOpen spreads
 * the slots over them; a tap then draws the result before the wheel moves, the tween turns the
 * wheel to it, and OnSpinEnd pays. mSpinIndex carries the drawn slot from the tap to the end.
 * While the wheel turns, further taps and the close button are ignored.
 */
#include "monetisation/spin/SpinWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"
#include "monetisation/spin/SpinMgr.h"
#include "shell/events/MoneyEvents.h"

namespace {

const engine::ComponentRegistrar<SpinWindow> registerSpinWindow;

SpinMgr* Spins() { return SpinMgr::IsEnabled ? SpinMgr::Instance() : nullptr; }

// The value as an icon count: whole, saturating, at most kMaxFlyIcons.
int FlyCountOf(double value) {
  // Written as a negated test so that NaN also gives 0.
  if (!(value > 0.0)) return 0;
  // Capped while still a double, because converting a value beyond the range of int is undefined.
  // Fractions are dropped, so 0.9 gives 0.
  return static_cast<int>(std::min(std::floor(value), static_cast<double>(SpinWindow::kMaxFlyIcons)));
}

}  // namespace

void SpinWindow::InitCtrl() {
  mSpinArtWin = GetComponent<TQArt::SpinArtWin>();
  if (!mSpinArtWin) return;
  if (TQArt::AdTicketBtnArtView* ticket = mSpinArtWin->btnSpin.Get()) {
    mBtnSpin = std::make_unique<AdTicketBtn>(*ticket);
  }
  // Filled in child order, which decides the view each slot gets; children without a slot record
  // are skipped.
  viewList.clear();
  if (engine::SceneObject* wheel = mSpinArtWin->spinParent.Get()) {
    for (std::size_t i = 0; i < wheel->childCount(); ++i) {
      if (auto* view = wheel->GetChild(i).GetComponent<TQArt::SpinItemArtView>()) viewList.emplace_back(*view);
    }
  }
}

void SpinWindow::InitMsg() {
  if (!mSpinArtWin) return;
  if (engine::Button* close = mSpinArtWin->btnClose.Get()) close->onClick.Add({this, &SpinWindow::OnCloseClick});
  if (mBtnSpin) mBtnSpin->mCommonEvent.Add({this, &SpinWindow::OnSpinClick});
}

void SpinWindow::ClearMsg() {
  if (!mSpinArtWin) return;
  // Removes just the handlers InitMsg added and leaves others on the button.
  if (engine::Button* close = mSpinArtWin->btnClose.Get()) close->onClick.Remove({this, &SpinWindow::OnCloseClick});
  if (mBtnSpin) mBtnSpin->mCommonEvent.Remove({this, &SpinWindow::OnSpinClick});
}

void SpinWindow::OnPreOpen() {
  RefreshBtn();
  RefreshList();
}

void SpinWindow::RefreshBtn() {
  if (!mBtnSpin) return;
  // Undoes the lock set by OnSpinClick.
  if (engine::Button* button = mBtnSpin->mBtnMain().Get()) button->SetInteractable(true);
  SpinMgr* spins = Spins();
  mBtnSpin->RefreshAD(spins ? spins->mSpinNum() : 0, spins ? spins->mMaxSpinNum() : SpinMgr::kNoMaximum,
                      CommonAdType::CommonAD_Spin, false);
}

void SpinWindow::RefreshList() {
  const SpinMgr* spins = Spins();
  const std::size_t n = spins ? spins->infoList().size() : 0;
  for (std::size_t i = 0; i < viewList.size(); ++i) {
    if (i < n) {
      // The circle is divided by the number of slots, not of views: eight slots are -45 degrees
      // apart, so the third sits at -90. n is at least 1 here, as i is below it.
      viewList[i].SetData(spins->infoList()[i], -360.0f / static_cast<float>(n) * static_cast<float>(i));
    } else {
      viewList[i].Clear();
    }
  }
}

void SpinWindow::OnSpinClick(bool /*isAD*/) {
  // A second start would take another spin and overwrite mSpinIndex before the first result is
  // paid.
  if (IsSpinning()) return;
  StartSpin();
  // StartSpin can refuse, so the button is locked only once the wheel is turning; OnSpinEnd
  // unlocks it.
  if (IsSpinning() && mBtnSpin) {
    if (engine::Button* button = mBtnSpin->mBtnMain().Get()) button->SetInteractable(false);
  }
}

void SpinWindow::StartSpin() {
  SpinMgr* spins = Spins();
  engine::SceneObject* wheel = mSpinArtWin ? mSpinArtWin->spinParent.Get() : nullptr;
  // Tested before the count is touched, so a refused spin costs nothing.
  if (!spins || spins->totalProbability() <= 0 || !wheel) {
    engine::Log::Error("SpinWindow: no slot to draw; the spin is refused");
    return;
  }
  // A count of 0 is left alone and never goes negative here.
  if (spins->mSpinNum() > 0) spins->SetSpinNum(spins->mSpinNum() - 1);
  mSpinIndex = spins->GetSpinIndex();
  engine::Log::Info("Get Spin: " + engine::Culture::FormatInt(mSpinIndex));
  float target = 0.0f;
  for (const SpinView& view : viewList) {
    // Turning the wheel by the opposite of a view's angle brings that view to the zero position: a
    // view at -90 needs the wheel at 90. The target stays 0 if no view shows the drawn slot.
    if (view.spinInfo && view.spinInfo->refSpin->Index == mSpinIndex) target = -view.angle;
  }
  // The tween turns by an amount, not to an angle, so the current angle is taken off: from 45 to a
  // target of 90 is 45 plus the extra turn. The extra must be whole turns of 360, or the wheel
  // stops beside the drawn slot.
  const float turn = target - wheel->localEulerAngles().z + kExtraTurnDegrees;
  spinTweener = engine::Tweens::LocalRotateBy(*wheel, {0.0f, 0.0f, turn}, kSpinSecs)
                    .WhenDone({this, &SpinWindow::OnSpinEnd});
}

void SpinWindow::OnSpinEnd() {
  spinTweener.Reset();
  const SpinMgr* spins = Spins();
  // The payout goes by the drawn Index, not by where the wheel stands. If the manager or the slot
  // is gone, nothing is paid.
  const SpinInfo* info = spins ? spins->GetSpinInfo(mSpinIndex) : nullptr;
  if (info) {
    info->GetReward();
    const engine::Vec3 from = sceneObject().position();
    switch (info->refSpin->RewardType) {
      case RewardType::BizPoint:
        Pebblekit::EventManager::Broadcast(
            LGCoinFly(Tidewell::CurrencyType::Biz, from, FlyCountOf(info->GetRewardValue())));
        break;
      case RewardType::Diamond:
        Pebblekit::EventManager::Broadcast(
            LGCoinFly(Tidewell::CurrencyType::Diamond, from, FlyCountOf(info->GetRewardValue())));
        break;
      default:
        // Coins fly as a fixed number of icons whatever the amount, while biz points and diamonds
        // fly one per whole unit up to the cap.
        Pebblekit::EventManager::Broadcast(LGCoinFly(Tidewell::CurrencyType::Coin, from, kCoinFlyIcons));
        break;
    }
  }
  // Runs even when nothing was paid; otherwise the button would stay locked.
  RefreshBtn();
}

void SpinWindow::OnCloseClick() {
  // Holding the window open during a spin lets OnSpinEnd pay and send the icons from it.
  if (!IsSpinning()) CloseWindow();
}
