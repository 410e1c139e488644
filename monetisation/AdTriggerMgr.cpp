/*
 * Decides when an interstitial is due and starts it, either behind the bonus prompt or directly.
 * Both ways pass through StartShow, which restarts the clock before any check, while mCanShowAD
 * only answers the question and leaves the restart to its caller. Rewarded and interstitial events
 * restart the clock too, so the wait counts from the latest ad.
 */
#include "monetisation/AdTriggerMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/events/EventManager.h"
#include "framework/singleton/SingletonRegistry.h"
#include "monetisation/AdHintWindow.h"
#include "monetisation/NoAdMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "shell/DataMgr.h"
#include "shell/events/AdEvents.h"

using Pebblekit::EventManager;

namespace {

constexpr double kNoHintIncomeSecs = 10.0;

bool IsNoAd() {
  NoAdMgr* noAds = NoAdMgr::IsEnabled ? NoAdMgr::Instance() : nullptr;
  return noAds && noAds->IsNoAd();
}

bool IsInterstitialReady() {
  const DataMgr* dataMgr = DataMgr::Instance();
  return dataMgr && dataMgr->IsInterstitialADReady();
}

int TriggerAdAfterSecs() {
  constexpr int kDefaultSecs = 120;
  const DataMgr* dataMgr = DataMgr::Instance();
  // Without a data manager the wait is 120 seconds.
  return dataMgr ? dataMgr->TriggerAdAfterSecs : kDefaultSecs;
}

}  // namespace

void AdTriggerMgr::SwitchOn() {
  // The reset is registered with the singleton registry along with the switch, so that the static
  // flag can be turned off again from there.
  SingletonRegistry::Track(&AdTriggerMgr::ResetSwitch);
  IsEnabled = true;
}

void AdTriggerMgr::Init() {
  mCurShowAdTime = 0.0f;
  EventManager::AddListener(this, &AdTriggerMgr::OnRewardUser);
  EventManager::AddListener(this, &AdTriggerMgr::OnInterShown);
  SwitchOn();
}

void AdTriggerMgr::ResetTrigger() {
  mCurShowAdTime = 0.0f;
  mClickCount = 0;
}

bool AdTriggerMgr::mCanShowAD() {
  // The time test comes first, so that a click before the due time neither calls the veto nor
  // writes a log line.
  if (mCurShowAdTime < static_cast<float>(TriggerAdAfterSecs())) return false;
  if (IsIgnoreAD()) {
    engine::Log::Info("AdTriggerMgr IgnoreAD");
    return false;
  }
  // A ready ad is still refused to an owner of no-ads, and without a log line.
  if (IsInterstitialReady()) return !IsNoAd();
  engine::Log::Info("Ad Not Ready");
  return false;
}

void AdTriggerMgr::UpdateShowAdTime() {
  mCurShowAdTime += engine::Time::frameDelta();
  if (mCurShowAdTime < static_cast<float>(TriggerAdAfterSecs())) return;
  // Time beyond the limit is dropped, not carried over: with a limit of 120, a clock of 120.02
  // restarts at 0.
  mCurShowAdTime = 0.0f;
  ShowAd();
}

bool AdTriggerMgr::StartShow() {
  // The restart precedes the veto and the readiness test, so an attempt that fails them also costs
  // a full new wait.
  ResetTrigger();
  engine::Log::Info("AdTriggerMgr  ShowInterstitialAD ");
  if (!IsIgnoreAD()) return true;
  engine::Log::Info("AdTriggerMgr IgnoreAD");
  return false;
}

void AdTriggerMgr::ShowAd() {
  if (!StartShow()) return;
  if (!IsInterstitialReady()) {
    engine::Log::Info("Ad Not Ready");
    return;
  }
  if (IsNoAd()) return;
  // Set before the window opens; AdHintWindow::OnClaim clears it.
  mIsAdWinShow_ = true;
  AdHintWindow::OpenWindow();
}

void AdTriggerMgr::ShowAdNoHint() {
  if (!StartShow() || IsNoAd()) return;
  if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->ShowIntertitialAd();
  if (Tidewell::CoinMgr* coins = Tidewell::CoinMgr::Instance()) {
    coins->AddCoin(Tidewell::FactoryMgr::Instance().IncomeBasePerSec() * kNoHintIncomeSecs);
  }
}

// An unset std::function tests false, so without a veto nothing is ignored.
bool AdTriggerMgr::IsIgnoreAD() const { return mShouldIgnoreAD && mShouldIgnoreAD(); }

void AdTriggerMgr::OnRewardUser(const LGRVRewardUser& /*evt*/) {
  engine::Log::Info("AdTriggerMgr LGRVRewardUser");
  ResetTrigger();
}

void AdTriggerMgr::OnInterShown(const LGInterShown& /*evt*/) {
  engine::Log::Info("AdTriggerMgr LGInterShown");
  ResetTrigger();
}
