/*
 * Shows a cash gift and pays it once, plain for OK or multiplied after a rewarded ad. OpenWindow
 * stores the tip and draws the reward before the window opens, because OnPreOpen shows that
 * amount. OnPreOpen also starts the delay that reveals the OK button. Both buttons end in Collect,
 * which adds the coins and closes the window.
 */
#include "features/tips/TipGiftWindow.h"

#include "engine/core/Culture.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/FeatureButton.h"
#include "features/FeatureText.h"
#include "framework/events/EventManager.h"
#include "framework/routine/CoDelegator.h"
#include "framework/util/Util.h"
#include "park/CurrencyType.h"
#include "park/model/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"

namespace {
const engine::ComponentRegistrar<TipGiftWindow> registerTipGiftWindow;
constexpr int kFlyIcons = 10;
}  // namespace

void TipGiftWindow::OpenWindow(const TipInfo& tip) {
  TipGiftWindow* window = Keep(tip);
  if (!window) return;
  // Drawn once per opening and kept, so the sum shown is the sum paid. If Keep gives no window,
  // nothing is drawn or opened.
  window->reward = DrawReward(static_cast<double>(kRewardPart));
  OpenWindow();
}

// The delay routine uses this object's members, so it must not run on after the window is gone.
TipGiftWindow::~TipGiftWindow() { Pebblekit::CoDelegator::StopCoroutineEx(coDelay); }

void TipGiftWindow::InitCtrl() { mArtWin = GetComponent<TQArt::TipGiftArtWin>(); }

void TipGiftWindow::OnPreOpen() {
  // Stops a delay left from an earlier opening, which could otherwise reveal OK before the full 2
  // s of this one.
  Pebblekit::CoDelegator::StopCoroutineEx(coDelay);
  coDelay = Pebblekit::CoDelegator::Coroutine(DelayShowOK());
  Refresh();
}

void TipGiftWindow::Refresh() {
  if (!mArtWin) return;
  Util::SetText(mArtWin->txtAdMul, "x{0}", adMul);
  // Hidden at each refresh; only DelayShowOK brings it back, so calling Refresh later in the
  // window's life would hide it again.
  if (mArtWin->btnOK) mArtWin->btnOK->sceneObject().SetActive(false);
  const RefTipGift* row = mTipInfo ? mTipInfo->Gift() : nullptr;
  Util::SetText(mArtWin->txtDesc, row ? FeatureText(row->Desc) : std::string());
  Util::SetText(mArtWin->txtRewardCount, FrameworkUtil::ShortStr(reward));
  // With a reward of 250 and adMul at 10, the plain text stands for 250 and this one for 2500.
  Util::SetText(mArtWin->txtADReward, FrameworkUtil::ShortStr(reward * static_cast<double>(adMul)));
}

engine::Routine TipGiftWindow::DelayShowOK() {
  co_await engine::WaitSeconds{kDelaySecs};
  if (mArtWin && mArtWin->btnOK) mArtWin->btnOK->sceneObject().SetActive(true);
}

void TipGiftWindow::InitMsg() {
  if (!mArtWin) return;
  BindClick(mArtWin->btnOK, this, &TipGiftWindow::OnOKClick, true);
  BindClick(mArtWin->btnAD, this, &TipGiftWindow::OnADClick, true);
}

void TipGiftWindow::ClearMsg() {
  if (!mArtWin) return;
  BindClick(mArtWin->btnOK, this, &TipGiftWindow::OnOKClick, false);
  BindClick(mArtWin->btnAD, this, &TipGiftWindow::OnADClick, false);
}

void TipGiftWindow::OnPreClose() {
  // A window closed before its OK button showed keeps it hidden on the next open.
  Pebblekit::CoDelegator::StopCoroutineEx(coDelay);
  TipWindow::OnPreClose();
}

void TipGiftWindow::OnOKClick() { Collect(1.0f); }

void TipGiftWindow::OnADClick() {
  DataMgr* dataMgr = DataMgr::Instance();
  if (!dataMgr) return;
  // The tip's id is remembered because the window may hold another tip when the ad ends; the
  // reward is then not paid. The -1 stands for no tip.
  const int tipID = mTipInfo ? mTipInfo->mTipID : -1;
  dataMgr->ShowRewardAD(CommonAdType::CommonAD_Gift, [this, tipID] {
    if (mTipInfo && mTipInfo->mTipID == tipID) Collect(adMul);
  });
}

void TipGiftWindow::Collect(float factor) {
  if (!mTipInfo) return;
  // The icons fly from the ad button for both ways of collecting, or from the zero position if
  // that button is missing.
  const engine::Vec3 from = mArtWin && mArtWin->btnAD ? mArtWin->btnAD->sceneObject().position() : engine::Vec3{};
  Pebblekit::EventManager::Broadcast(LGCoinFly(Tidewell::CurrencyType::Coin, from, kFlyIcons));
  if (Tidewell::CoinMgr* coins = Tidewell::CoinMgr::IsEnabled ? Tidewell::CoinMgr::Instance() : nullptr) {
    // Multiplied as double, so large rewards keep their precision. While CoinMgr is off no coins
    // are added, but the window still closes.
    coins->AddCoin(reward * static_cast<double>(factor));
  }
  CloseWindow();
}
