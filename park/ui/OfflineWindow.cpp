/*
 * Turns seconds spent away into a coin reward and pays it out multiplied, for a watched ad or for
 * diamonds. OpenWindow calls Fill first, which stores `reward` and draws the texts, and the window
 * opens only if that reward is positive. Both paid paths end in Collect, which multiplies the
 * stored `reward`: the ad path gets there through the SuccessAD callback, the diamond path
 * directly after a balance check.
 */
#include "park/ui/OfflineWindow.h"

#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EventManager.h"
#include "park/economy/EconomyTuning.h"
#include "park/economy/OfflineMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "park/ui/MoneyText.h"
#include "park/ui/ShowObject.h"
#include "shell/DataMgr.h"
#include "shell/events/MoneyEvents.h"
#include "ui/toast/MsgTipWindow.h"

namespace Tidewell {
namespace {

const engine::ComponentRegistrar<OfflineWindow> registerOfflineWindow;

}  // namespace

void OfflineWindow::OpenWindow(std::int64_t offlineTime, std::int64_t maxSecs) {
  OfflineWindow* window = Instance();
  if (!window) {
    engine::Log::Error("OfflineWindow: no window to show the time away");
    return;
  }
  if (window->Fill(offlineTime, maxSecs)) BaseWindowWrapper::OpenWindow();
}

bool OfflineWindow::Fill(std::int64_t offlineTime, std::int64_t maxSecs) {
  mSecs = static_cast<float>(offlineTime);
  mMaxSecss = static_cast<float>(maxSecs);
  reward = FactoryMgr::Instance().IncomeBasePerSec() * static_cast<double>(offlineTime);
  // The negated comparison also refuses a NaN reward, which `reward <= 0.0` would let through.
  if (!(reward > 0.0)) return false;
  if (!mArtWin) return true;
  if (engine::Image* fill = mArtWin->mImgSecProgress.Get()) {
    // A cap of zero would mean dividing by zero, so the bar is set to empty instead. With 1800 s
    // out of 7200 s the level is 0.25.
    fill->SetFillLevel(mMaxSecss > 0.0f ? mSecs / mMaxSecss : 0.0f);
  }
  if (engine::Text* minutes = mArtWin->mTxtSecProgress.Get()) {
    // Minutes are rounded down: 5430 s of 7200 s is 90.5 minutes and shows as 90 of 120.
    minutes->SetText(engine::Culture::Format("{0}min/{1}min", std::floor(mSecs / 60.0f), std::floor(mMaxSecss / 60.0f)));
  }
  if (engine::Text* count = mArtWin->txtCount.Get()) count->SetText(MoneyText(reward));
  if (engine::Text* cost = mArtWin->txtCost.Get()) cost->SetText(engine::Culture::FormatInt(mArtWin->diamondCost));
  return true;
}

void OfflineWindow::InitCtrl() {
  mArtWin = GetComponent<TQArt::OfflineArtWin>();
  if (!mArtWin) return;
  // This button depends on tuning and is set along with the controls; the ad button depends on
  // whether an ad can be shown, so OnPreOpen decides it.
  SetShown(mArtWin->btnDiamond.Get(), EconomyTuning::Read().mEnableDiamond);
}

void OfflineWindow::OnPreOpen() {
  const DataMgr* dataMgr = DataMgr::Instance();
  if (mArtWin) SetShown(mArtWin->btnAD.Get(), dataMgr && dataMgr->CanShowRewardAD(CommonAdType::CommonAD_Offline));
}

void OfflineWindow::InitMsg() {
  if (!mArtWin) return;
  if (engine::Button* close = mArtWin->btnClose.Get()) close->onClick.Add({this, &OfflineWindow::OnCloseClick});
  if (engine::Button* ad = mArtWin->btnAD.Get()) ad->onClick.Add({this, &OfflineWindow::OnADClick});
  if (engine::Button* diamond = mArtWin->btnDiamond.Get()) diamond->onClick.Add({this, &OfflineWindow::OnDiamondClick});
}

// Mirrors InitMsg: each Remove must name the same object and method as its Add, so a button added
// there needs a line here too.
void OfflineWindow::ClearMsg() {
  if (!mArtWin) return;
  if (engine::Button* close = mArtWin->btnClose.Get()) close->onClick.Remove({this, &OfflineWindow::OnCloseClick});
  if (engine::Button* ad = mArtWin->btnAD.Get()) ad->onClick.Remove({this, &OfflineWindow::OnADClick});
  if (engine::Button* diamond = mArtWin->btnDiamond.Get()) {
    diamond->onClick.Remove({this, &OfflineWindow::OnDiamondClick});
  }
}

void OfflineWindow::OnCloseClick() {
  CloseWindow();
  // The enabled flag is tested first, so Instance() is not called while the manager is off.
  const OfflineMgr* offline = OfflineMgr::IsEnabled ? OfflineMgr::Instance() : nullptr;
  if (offline && offline->mIsShowCloseAD) {
    if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->ShowIntertitialAd();
  }
}

void OfflineWindow::OnADClick() {
  if (DataMgr* dataMgr = DataMgr::Instance()) {
    dataMgr->ShowRewardAD(CommonAdType::CommonAD_Offline, {this, &OfflineWindow::SuccessAD});
  }
}

void OfflineWindow::SuccessAD() {
  Collect(kAdMul);
  CloseWindow();
}

void OfflineWindow::OnDiamondClick() {
  CoinMgr* coins = CoinMgr::Instance();
  const int cost = mArtWin ? mArtWin->diamondCost : 0;
  // An exact balance is enough: at a cost of 50, 50 diamonds pass, while 49 give the tip and leave
  // the window open.
  if (!coins || coins->mDiamond() < cost) {
    MsgTipWindow::Show("Not much diamonds");
    return;
  }
  coins->AddDiamond(-cost);
  Collect(kDiamondMul);
  CloseWindow();
}

void OfflineWindow::Collect(int mul) {
  // A reward of 120 with mul 3 adds 360 coins. The number of flying icons is fixed and does not
  // follow the amount.
  if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(reward * mul);
  Pebblekit::EventManager::Broadcast(LGCoinFly(CurrencyType::Coin, sceneObject().position(), kFlyCoinCount));
}

}  // namespace Tidewell
