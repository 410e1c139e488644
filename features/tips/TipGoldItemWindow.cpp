/*
 * Shows a gold item for sale and pays its price on the sell click. The static OpenWindow keeps a
 * copy of the tip and draws the reward before the window opens, so OnPreOpen can display that
 * amount and OnSellClick can pay the same one. Closing releases the waiting tip through the base
 * class.
 */
#include "features/tips/TipGoldItemWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "features/FeatureButton.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "park/CurrencyType.h"
#include "park/model/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"

namespace {
const engine::ComponentRegistrar<TipGoldItemWindow> registerTipGoldItemWindow;
constexpr int kFlyIcons = 10;
}  // namespace

void TipGoldItemWindow::OpenWindow(const TipInfo& tip) {
  TipGoldItemWindow* window = Keep(tip);
  if (!window) return;
  // Drawn once and stored: another draw would give an amount other than the one on screen.
  window->reward = DrawReward(1.0);
  OpenWindow();
}

void TipGoldItemWindow::InitCtrl() { mArtWin = GetComponent<TQArt::TipGoldItemArtWin>(); }

void TipGoldItemWindow::OnPreOpen() {
  if (!mArtWin) return;
  if (engine::Image* icon = mArtWin->imgIcon.Get()) icon->SetSprite(mTipInfo ? mTipInfo->TipSprite : nullptr);
  Util::SetText(mArtWin->txtCount, FrameworkUtil::ShortStr(reward));
}

void TipGoldItemWindow::InitMsg() {
  if (mArtWin) BindClick(mArtWin->btnSell, this, &TipGoldItemWindow::OnSellClick, true);
}

void TipGoldItemWindow::ClearMsg() {
  if (mArtWin) BindClick(mArtWin->btnSell, this, &TipGoldItemWindow::OnSellClick, false);
}

// Without a kept tip a click pays nothing, which also covers clicks after OnPreClose has emptied
// mTipInfo.
void TipGoldItemWindow::OnSellClick() {
  if (!mTipInfo) return;
  Pebblekit::EventManager::Broadcast(LGCoinFly(Tidewell::CurrencyType::Coin, sceneObject().position(), kFlyIcons));
  if (Tidewell::CoinMgr* coins = Tidewell::CoinMgr::IsEnabled ? Tidewell::CoinMgr::Instance() : nullptr) {
    coins->AddCoin(reward);
  }
  CloseWindow();
  if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->ShowIntertitialAd();
}
