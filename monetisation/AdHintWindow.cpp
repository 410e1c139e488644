/*
 * Runs the bonus prompt from opening to claim. Opening computes the reward and shows it, InitMsg
 * and ClearMsg attach and detach the claim handler, and the claim closes the window, requests the
 * interstitial, pays the coins and starts their flight.
 */
#include "monetisation/AdHintWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "monetisation/AdTriggerMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "shell/DataMgr.h"
#include "shell/events/MoneyEvents.h"

namespace {
const engine::ComponentRegistrar<AdHintWindow> registerAdHintWindow;
}  // namespace

void AdHintWindow::InitCtrl() { mAdHintArtWin = GetComponent<TQArt::AdHintArtWin>(); }

void AdHintWindow::OnPreOpen() {
  // The amount is fixed at opening, so the claim pays the figure shown even if income changes
  // meanwhile: a base of 5 per second gives 50.
  mRewardVal = Tidewell::FactoryMgr::Instance().IncomeBasePerSec() * kRewardSecs;
  if (engine::Text* text = mAdHintArtWin ? mAdHintArtWin->mTxtReward.Get() : nullptr) {
    text->SetText(Util::ShortStr(mRewardVal, false, false));
  }
}

void AdHintWindow::InitMsg() {
  if (engine::Button* claim = mAdHintArtWin ? mAdHintArtWin->mBtnClaim.Get() : nullptr) {
    claim->onClick.Add({this, &AdHintWindow::OnClaim});
  }
}

void AdHintWindow::ClearMsg() {
  if (engine::Button* claim = mAdHintArtWin ? mAdHintArtWin->mBtnClaim.Get() : nullptr) {
    // Removal names the same object and method as the Add in InitMsg.
    claim->onClick.Remove({this, &AdHintWindow::OnClaim});
  }
}

void AdHintWindow::OnClaim() {
  CloseWindow();
  if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->ShowIntertitialAd();
  if (Tidewell::CoinMgr* coins = Tidewell::CoinMgr::Instance()) coins->AddCoin(mRewardVal);
  const engine::Button* claim = mAdHintArtWin ? mAdHintArtWin->mBtnClaim.Get() : nullptr;
  // The coins fly from the claim button, or from a default position when the art has none.
  const engine::Vec3 from = claim ? claim->sceneObject().position() : engine::Vec3{};
  Pebblekit::EventManager::Broadcast(LGCoinFly(Tidewell::CurrencyType::Coin, from, kFlyIcons));
  if (AdTriggerMgr* trigger = AdTriggerMgr::IsEnabled ? AdTriggerMgr::Instance() : nullptr) {
    // Ends the shown state that AdTriggerMgr::ShowAd set before opening the window.
    trigger->SetAdWinShow(false);
  }
}
