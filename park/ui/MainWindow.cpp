/*
 * Keeps the main screen in step with the game by two routes: polling from LogicUpdate, and events
 * wired in InitMsg that refresh single parts at once. The refresh methods read the managers afresh
 * and show or hide art objects, without caching what they read. Button handlers go out through
 * MainScreenLinks or ask for a rewarded ad whose callback starts the boost or buff. InitCtrl has
 * to run before the rest, since it finds the art record and builds the countdown.
 */
#include "park/ui/MainWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EventManager.h"
#include "framework/events/Send.h"
#include "framework/util/Util.h"
#include "park/economy/BufferMgr.h"
#include "park/model/FactoryDataMgr.h"
#include "park/model/FactoryMgr.h"
#include "park/ui/MainScreenLinks.h"
#include "park/ui/ShowObject.h"
#include "shell/DataMgr.h"
#include "shell/events/BoostEvents.h"
#include "shell/events/MoneyEvents.h"
#include "shell/events/ParkEvents.h"

namespace Tidewell {
namespace {

const engine::ComponentRegistrar<MainWindow> registerMainWindow;

BufferMgr* Buffs() { return BufferMgr::IsEnabled ? BufferMgr::Instance() : nullptr; }

// A bar: shown or hidden, its fill, and its time label (hidden while the time is not positive).
void ShowBar(TQArt::TimeProgressArtView* bar, bool shown, float fill, double leftSecs) {
  if (!bar) return;
  SetShown(bar, shown);
  // A hidden bar keeps its old fill and text; both are set again when it is next shown.
  if (!shown) return;
  if (engine::Image* progress = bar->imgProgress.Get()) progress->SetFillLevel(fill);
  if (engine::Text* label = bar->txtLeftTime.Get()) {
    // Infinite and NaN times are kept away from the formatter, and a caller can pass 0 to get a
    // bar without a label.
    const bool timed = leftSecs > 0.0 && std::isfinite(leftSecs);
    SetShown(label, timed);
    if (timed) label->SetText(Util::GetTimeDesc(static_cast<float>(leftSecs), true));
  }
}

// Removal is given a freshly built delegate, so it relies on delegates with the same object and
// method comparing equal.
void OnClick(engine::Button* button, bool add, engine::Delegate<void()> handler) {
  if (!button) return;
  if (add) {
    button->onClick.Add(std::move(handler));
  } else {
    button->onClick.Remove(handler);
  }
}

}  // namespace

float MainWindow::FillOf(double remaining, double max) {
  // Written as negated comparisons so that NaN also gives 0. For example, 300 of 1200 gives 0.25,
  // and 1500 of 1200 is clamped to 1.
  if (!(max > 0.0) || !(remaining > 0.0)) return 0.0f;
  return static_cast<float>(std::clamp(remaining / max, 0.0, 1.0));
}

void MainWindow::InitCtrl() {
  mArtWin = GetComponent<TQArt::NibMainArtWin>();
  // The callback captures this, which holds because the window owns the countdown. LogicUpdate
  // uses the countdown without a null check, so it must exist before the first update.
  mCountDown = std::make_unique<Pebblekit::CountDown>(kRefreshSecs, [this] { FixedLogicUpdate(); }, "MainWindow");
}

void MainWindow::OnPreOpen() {
  Refresh();
  SetBtnActive();
}

void MainWindow::LogicUpdate() {
  mCountDown->Tick();
  // Runs every frame outside the countdown, so an opened box or a new tutorial step shows without
  // an event.
  SetBtnActive();
}

void MainWindow::Refresh() {
  RefreshNext();
  RefreshNextHint();
  RefreshUpgradeHint();
  FixedLogicUpdate();
}

// In park 2 the skin button shows, and the box button too while that park's box is unopened; the
// vault button joins from park 3. Without park data the box button and the finger stay hidden,
// while the other two depend on the park id alone.
void MainWindow::SetBtnActive() {
  if (!mArtWin) return;
  const int curFacID = FactoryMgr::Instance().CurFacID();
  FactoryDataMgr* parks = FactoryDataMgr::Instance();
  FactoryInfo* park = parks ? parks->CurFactoryInfo() : nullptr;
  SetShown(mArtWin->btnEquip.Get(), curFacID >= kSkinFromPark);
  SetShown(mArtWin->btnBox.Get(), curFacID >= kBoxFromPark && park && !park->IsOpenBox());
  SetShown(mArtWin->btnVault.Get(), curFacID >= kVaultFromPark);
  // The finger needs both the matching park row and the matching tutorial step, so it goes as soon
  // as the step moves on.
  SetShown(mArtWin->mFinger.Get(), park && park->mRefFactoryID() == kFingerParkRow &&
                                       MainScreenLinks::Get().mCurGuideIndex() == kFingerGuideStep);
}

// The button is hidden in the last park. Without the park manager its visibility is left as it
// was.
void MainWindow::RefreshNext() {
  FactoryDataMgr* parks = FactoryDataMgr::Instance();
  if (mArtWin && parks) SetShown(mArtWin->btnNext.Get(), FactoryMgr::Instance().CurFacID() != parks->MaxFactoryID);
}

void MainWindow::RefreshNextHint() {
  FactoryDataMgr* parks = FactoryDataMgr::Instance();
  if (mArtWin && parks) SetShown(mArtWin->goNextHint.Get(), parks->CanEnterNextWorld().mSuccess);
}

void MainWindow::RefreshUpgradeHint() {
  if (mArtWin) SetShown(mArtWin->goUpgradeHint.Get(), MainScreenLinks::Get().FirstTaskCanUp());
}

void MainWindow::FixedLogicUpdate() {
  RefreshSpeedBuff();
  RefreshProfitBuff();
  RefreshFlyBtns();
  if (!mArtWin) return;
  const DataMgr* dataMgr = DataMgr::Instance();
  // Either a ready rewarded ad or a remaining free spin is enough, so the button stays available
  // with no spins left while an ad can be shown.
  SetShown(mArtWin->btnSpin.Get(),
           (dataMgr && dataMgr->IsRewardADReady()) || MainScreenLinks::Get().mSpinNum() > 0);
}

void MainWindow::RefreshSpeedBuff() {
  if (!mArtWin) return;
  BufferMgr* buffs = Buffs();
  // A missing or disabled buff manager counts as no boost, and the later reads of buffs happen
  // only when open is true.
  const bool open = buffs && buffs->BoostOpen();
  const float left = open ? buffs->GetBoostTime() : 0.0f;
  ShowBar(mArtWin->mSpeedTopBuffView.Get(), open, open ? FillOf(left, buffs->BoostLength()) : 0.0f, left);
}

void MainWindow::RefreshProfitBuff() {
  if (!mArtWin) return;
  BufferMgr* buffs = Buffs();
  // One rule serves both profit bars: no effect hides the bar, a permanent buff fills it, and a
  // timed one fills by its remaining share. With 300 seconds left, the Profit_2 bar is a quarter
  // full (300 of 1200) and the Profit_5 bar is full (300 of 300).
  const auto show = [buffs](TQArt::TimeProgressArtView* bar, BuffType type, float barSecs) {
    if (!buffs || !buffs->BuffOfType(type).IsEffect()) {
      ShowBar(bar, false, 0.0f, 0.0);
      return;
    }
    BuffInfo& buff = buffs->BuffOfType(type);
    if (buff.IsForever()) {
      // Zero seconds hides the time label while the bar itself stays full.
      ShowBar(bar, true, 1.0f, 0.0);
      return;
    }
    const double left = static_cast<double>(buff.LeftTime());
    ShowBar(bar, true, FillOf(left, barSecs), left);
  };
  show(mArtWin->mProfitTopBuffView.Get(), BuffType::Profit_2, kProfitBarSecs);
  show(mArtWin->mProfitTopBuffViewX5.Get(), BuffType::Profit_5, kProfitX5BarSecs);
}

void MainWindow::RefreshFlyBtns() {
  if (!mArtWin) return;
  const IMainScreenLinks& links = MainScreenLinks::Get();
  SetLeftTime(mArtWin->btnCoins.Get(), links.FlyBtnLeftTime(FlyRewardType::Coin));
  SetLeftTime(mArtWin->btnBoost.Get(), links.FlyBtnLeftTime(FlyRewardType::Boost));
  SetLeftTime(mArtWin->btnProfit.Get(), links.FlyBtnLeftTime(FlyRewardType::Profit));
}

void MainWindow::SetLeftTime(TQArt::TimeBtnArtView* view, float secs) {
  if (!view) return;
  const bool shown = secs > 0.0f;
  SetShown(view, shown);
  if (!shown) return;
  if (engine::Text* label = view->txtLeftTime.Get()) label->SetText(Util::GetTimeDesc(secs, true));
}

// The trigger is sent on every press, whatever step the tutorial is at; the links decide what it
// does.
void MainWindow::OnBtnBox() {
  IMainScreenLinks& links = MainScreenLinks::Get();
  links.OpenWindow(MainScreenWindows::FreeBox);
  links.TriggerGuide(kFingerGuideStep);
}

void MainWindow::OnBtnSpinClick() { MainScreenLinks::Get().OpenWindow(MainScreenWindows::Spin); }

void MainWindow::OnBtnBoost() {
  // The side button is closed before the ad is requested, so it does not wait for the reward.
  MainScreenLinks::Get().CloseFlyBtn(FlyRewardType::Boost);
  if (DataMgr* dataMgr = DataMgr::Instance()) {
    // The callback captures nothing and looks the buff manager up again, so it does not need this
    // window to be alive when the ad ends.
    dataMgr->ShowRewardAD(CommonAdType::CommonAD_Fly_Boost, [] {
      if (BufferMgr* buffs = Buffs()) buffs->OpenBoost();
    });
  }
}

void MainWindow::OnBtnCoins() { MainScreenLinks::Get().OpenFlyReward(FlyRewardType::Coin); }

void MainWindow::OnProfit() {
  // Follows the same order as OnBtnBoost: close the side button, request the ad, then grant the
  // buff from a callback that does not touch the window.
  MainScreenLinks::Get().CloseFlyBtn(FlyRewardType::Profit);
  if (DataMgr* dataMgr = DataMgr::Instance()) {
    dataMgr->ShowRewardAD(CommonAdType::CommonAD_Fly_Profit, [] {
      if (BufferMgr* buffs = Buffs()) buffs->OpenProfitBuff(BufferMgr::kMaxProfitGrant);
    });
  }
}

void MainWindow::OnBtnNextClick() { MainScreenLinks::Get().OpenWindow(MainScreenWindows::NextPark); }
void MainWindow::OnShop() { MainScreenLinks::Get().OpenWindow(MainScreenWindows::Shop); }
void MainWindow::OnUpgrade() { MainScreenLinks::Get().OpenWindow(MainScreenWindows::Upgrade); }
void MainWindow::OnVault() { MainScreenLinks::Get().OpenWindow(MainScreenWindows::Vaults); }
void MainWindow::OnEquip() { MainScreenLinks::Get().OpenWindow(MainScreenWindows::Skins); }

// Adding and removing share this one list, so a button added here is unwired by ClearMsg as well.
void MainWindow::SetButtons(bool add) {
  if (!mArtWin) return;
  // The flying-reward entries are views, so their clickable button is one level down in btnMain; a
  // missing view gives null, which OnClick ignores.
  const auto main = [](TQArt::TimeBtnArtView* view) { return view ? view->btnMain.Get() : nullptr; };
  OnClick(mArtWin->btnBox.Get(), add, {this, &MainWindow::OnBtnBox});
  OnClick(mArtWin->btnSpin.Get(), add, {this, &MainWindow::OnBtnSpinClick});
  OnClick(main(mArtWin->btnBoost.Get()), add, {this, &MainWindow::OnBtnBoost});
  OnClick(main(mArtWin->btnCoins.Get()), add, {this, &MainWindow::OnBtnCoins});
  OnClick(main(mArtWin->btnProfit.Get()), add, {this, &MainWindow::OnProfit});
  OnClick(mArtWin->btnNext.Get(), add, {this, &MainWindow::OnBtnNextClick});
  OnClick(mArtWin->btnShop.Get(), add, {this, &MainWindow::OnShop});
  OnClick(mArtWin->btnUpgrade.Get(), add, {this, &MainWindow::OnUpgrade});
  OnClick(mArtWin->btnVault.Get(), add, {this, &MainWindow::OnVault});
  OnClick(mArtWin->btnEquip.Get(), add, {this, &MainWindow::OnEquip});
}

// Each listener's event type comes from its handler's parameter. Every registration here needs its
// counterpart in ClearMsg.
void MainWindow::InitMsg() {
  SetButtons(true);
  Pebblekit::EventManager::AddListener(this, &MainWindow::OnCoinOptChange);
  Pebblekit::EventManager::AddListener(this, &MainWindow::OnBlockUpgrade);
  Pebblekit::EventManager::AddListener(this, &MainWindow::SpeedBoostOpen);
  Pebblekit::EventManager::AddListener(this, &MainWindow::OnProfitBuffChange);
  Pebblekit::EventManager::AddListener(this, &MainWindow::OnShowFlyBtn);
  Pebblekit::Send::RegisterMsg(Pebblekit::SendType::FactoryChange, {this, &MainWindow::OnFactorChange});
}

// Mirrors InitMsg entry by entry; a handler left out would stay registered with a pointer to this
// window.
void MainWindow::ClearMsg() {
  SetButtons(false);
  Pebblekit::EventManager::RemoveListener(this, &MainWindow::OnCoinOptChange);
  Pebblekit::EventManager::RemoveListener(this, &MainWindow::OnBlockUpgrade);
  Pebblekit::EventManager::RemoveListener(this, &MainWindow::SpeedBoostOpen);
  Pebblekit::EventManager::RemoveListener(this, &MainWindow::OnProfitBuffChange);
  Pebblekit::EventManager::RemoveListener(this, &MainWindow::OnShowFlyBtn);
  Pebblekit::Send::UnregisterMsg(Pebblekit::SendType::FactoryChange, {this, &MainWindow::OnFactorChange});
}

// The next button itself is not refreshed here, since its visibility depends only on park ids.
void MainWindow::OnCoinOptChange(const LGCoinOptChange& /*evt*/) {
  RefreshNextHint();
  RefreshUpgradeHint();
}

void MainWindow::OnBlockUpgrade(const LGEventUpgradeBlock& /*evt*/) { RefreshNextHint(); }

// Applies the event at once instead of waiting for the countdown. The next RefreshFlyBtns sets the
// side button again from its remaining time.
void MainWindow::SpeedBoostOpen(const LGEventSpeedBoostOpen& evt) {
  if (mArtWin) SetShown(mArtWin->btnBoost.Get(), !evt.mIsOpen);
  RefreshSpeedBuff();
}

void MainWindow::OnProfitBuffChange(const LGEventProfitOpen& evt) {
  if (mArtWin) SetShown(mArtWin->btnProfit.Get(), !evt.mIsOpen);
  RefreshProfitBuff();
}

void MainWindow::OnShowFlyBtn(const LGEventShowFlyBtn& /*evt*/) { RefreshFlyBtns(); }

// Covers the park-dependent parts that no timer refreshes; the box, skin and vault buttons follow
// the new park through SetBtnActive.
void MainWindow::OnFactorChange(const Pebblekit::SendArgs& /*args*/) {
  RefreshNext();
  RefreshNextHint();
  RefreshUpgradeHint();
}

}  // namespace Tidewell
