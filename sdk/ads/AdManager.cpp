/*
 * Adds pacing, counters and callbacks on top of AdsHandler. Init restores the saved state,
 * subscribes to the handler's events and starts it. Tick then runs down the opening cool-down and
 * fills the interval until isReadyInterTime is set; showing an interstitial spends that flag, and
 * its close or a finished reward restarts the interval. A rewarded show stores its two actions
 * here, and the handler's later events decide which of them runs.
 */
#include "sdk/ads/AdManager.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "sdk/ads/AdsHandler.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/settings/SDKBundle.h"

namespace Kestrel {

using Bundles::Internal::AdsHandler;

namespace {

void TotalEvent(const std::string& part) { SDKBundle::TrackCustomEvent(AdsHandler::AD_TOTAL_EVENT, {part}); }

// For example, "Offline" with "_Reward_Done" gives "ad_Offline_Reward_Done".
std::string Placement(std::string_view adName, std::string_view suffix) {
  return "ad_" + std::string(adName) + std::string(suffix);
}

engine::PrefStore& Prefs() { return engine::PrefStore::Current(); }

}  // namespace

void AdManager::Init() {
  // A second call must not get past this point, or the handlers below would be subscribed twice.
  if (initialized_) return;
  initialized_ = true;
  engine::Scene::KeepAcrossLoads(sceneObject());
  m_rewardAdCount = Prefs().GetInt(REWARD_AD_COUNT, 0);
  m_intertitialAdCount = Prefs().GetInt(INTERSTITIAL_AD_COUNT, 0);
  // Only a stored 1 counts as removed; both a missing key and the -1 written by SetIsRemoveAD read
  // as not removed.
  m_isRemoveAD = Prefs().GetInt(REMOVE_AD_KEY, -1) == 1;
  // A missing key reads as 1, so a player without saved data counts as opening for the first time.
  SetIsFirstOpen(Prefs().GetInt(AD_IS_FIRST_OPEN, 1) == 1);
  if (SDKBundle::IsEnableOpenIntervalTime()) {
    const float openTime =
        m_isFirstOpen ? SDKBundle::GetFirstOpenInterIntervalTime() : SDKBundle::GetOpenInterIntervalTime();
    interIntervalTime = openTime;
    cutdownOpenTime = openTime;
    // Cleared only after the interval was chosen above; doing it earlier would make the first open
    // use the ordinary length.
    SetIsFirstOpen(false);
    Prefs().Save();
    // The cool-down length counts towards the first interval. After a cool-down of 60 s, an
    // interval of 30 s is already met and an ad becomes ready on that same tick; after 20 s, about
    // 10 s more are needed.
    curInterTime = interIntervalTime;
  } else {
    interIntervalTime = SDKBundle::GetInterIntervalTime();
    // Starts as fully elapsed, so without a cool-down the first counted tick makes an interstitial
    // ready.
    curInterTime = interIntervalTime;
  }
  AdsHandler& handler = AdsHandler::Instance();
  // Subscribed before handler.Init(), so events raised while it starts are not missed.
  handler.OnInterCloseEvent.Add({this, &AdManager::OnInterClose});
  handler.OnRVCloseEvent.Add({this, &AdManager::OnRVClose});
  handler.OnRVRewardUserEvent.Add({this, &AdManager::OnRVRewardUser});
  handler.OnRVFailedToShowEvent.Add({this, &AdManager::OnRVFailedToShow});
  handler.Init();
}

void AdManager::Tick() {
  // No timer moves until the ad wrapper has started, so the cool-down is counted from then and not
  // from Init.
  if (!initialized_ || !AdsHandler::Instance().IsInitSuccess()) return;
  const float dt = engine::Time::frameDelta();
  interLogEvent.CountDown(dt);
  rewardLogEvent.CountDown(dt);
  // Placed after the log timers, which must keep running even when interstitials are removed or
  // one is already due.
  if (m_isRemoveAD || isReadyInterTime) return;
  if (cutdownOpenTime > 0.0f) {
    cutdownOpenTime -= dt;
    if (cutdownOpenTime > 0.0f) return;
    cutdownOpenTime = 0.0f;
    // The opening interval applies only up to here; from now on the regular one paces the ads.
    interIntervalTime = SDKBundle::GetInterIntervalTime();
  }
  curInterTime += dt;
  if (curInterTime >= interIntervalTime) {
    curInterTime = 0.0f;
    isReadyInterTime = true;
  }
}

// The remove-ads flag concerns interstitials: a rewarded show still needs a loaded ad to pay its reward.
bool AdManager::IsRewardADReady() const { return initialized_ && AdsHandler::Instance().IsRewardADReady(); }

void AdManager::ShowRewardAD(std::string_view adName, Callback done, Callback failed) {
  if (rewardLogEvent.IsReadyLogEvent()) TotalEvent(Placement(adName, "_Reward_BtnClick"));
  if (IsRewardADReady()) {
    // The name and both actions are stored before the show because the event handlers read them.
    // They replace those of the previous show, and if no ad is ready they are left as they were.
    adName_ = std::string(adName);
    rewardDoneCallBack = std::move(done);
    rewardFailedCallBack = std::move(failed);
    TotalEvent(Placement(adName, "_Reward_Showed"));
    Bundles::Internal::Analytics::AnalyticsManager::TrackCustomEvent(
        "ad_aa_Reward_Showed:" + Placement(adName, "_Reward_Showed"), {});
    AdsHandler::Instance().ShowRewardAD();
    isPlayingAD_ = true;
  } else if (rewardLogEvent.IsReadyLogEvent()) {
    // Only a report of a missing ad extends the log wait; a successful show leaves it alone.
    rewardLogEvent.AddDelayTime();
    TotalEvent("ad_Total_Reward_Not_Load");
    TotalEvent(Placement(adName, "_Reward_Not_Load"));
  }
}

bool AdManager::IsInterstitialADReady() const { return initialized_ && AdsHandler::Instance().IsInterstitialADReady(); }

void AdManager::ShowInterstitialAD() {
  if (cutdownOpenTime > 0.0f) {
    engine::Log::Info("【Skip Inter! CutDown Open Time");
    return;
  }
  if (m_isRemoveAD || !isReadyInterTime) {
    engine::Log::Info(engine::Culture::Format("【Skip Inter! IsRemoveAD_{0}:InterTime_{1}", m_isRemoveAD, isReadyInterTime));
    return;
  }
  if (IsInterstitialADReady()) {
    AdsHandler::Instance().ShowInterstitialAD();
    // Counted when the show is requested, without waiting for the close event.
    SetInterstitialAdCount(m_intertitialAdCount + 1);
    curInterTime = 0.0f;
    isReadyInterTime = false;
    isPlayingAD_ = true;
  } else if (interLogEvent.IsReadyLogEvent()) {
    interLogEvent.AddDelayTime();
    TotalEvent("ad_Total_Interstitial_Not_Load");
  }
}

void AdManager::ShowBannerAD() { AdsHandler::Instance().ShowBanner(); }

void AdManager::HideBannerAD() { AdsHandler::Instance().HideBanner(); }

void AdManager::RemoveAds() {
  SetIsRemoveAD(true);
  engine::Log::Info("【Remove Inter AD Success!");
}

void AdManager::ResetInterTime() {
  curInterTime = 0.0f;
  isReadyInterTime = false;
}

bool AdManager::IsInterstitialCanShow() const {
  // Repeats the conditions of ShowInterstitialAD without its logging, so a change to one must be
  // made in the other.
  return cutdownOpenTime <= 0.0f && !m_isRemoveAD && isReadyInterTime && IsInterstitialADReady();
}

bool AdManager::IsBannerADReady() const { return AdsHandler::Instance().IsBannerLoad(); }

void AdManager::DestoryannerAD() { AdsHandler::Instance().DestroyBanner(); }

float AdManager::GetBannerHeigh() const { return AdsHandler::Instance().GetBannerHeigh(); }

void AdManager::OnRewardDoneCallBack() {
  StartRoutine(DelayRewardDone(std::move(rewardDoneCallBack)));
  // Emptied so that another reward event without a new show finds no action to run.
  rewardDoneCallBack = {};
}

void AdManager::SetRewardAdCount(int count) {
  m_rewardAdCount = count;
  LogAdCount("Reward", count);
  Prefs().SetInt(REWARD_AD_COUNT, count);
}

void AdManager::SetInterstitialAdCount(int count) {
  m_intertitialAdCount = count;
  LogAdCount("Interstitial", count);
  Prefs().SetInt(INTERSTITIAL_AD_COUNT, count);
}

void AdManager::SetIsFirstOpen(bool value) {
  m_isFirstOpen = value;
  Prefs().SetInt(AD_IS_FIRST_OPEN, value ? 1 : -1);
}

void AdManager::SetIsRemoveAD(bool value) {
  m_isRemoveAD = value;
  Prefs().SetInt(REMOVE_AD_KEY, value ? 1 : -1);
}

void AdManager::LogAdCount(std::string_view name, int count) {
  // Only exact matches report: 5 does, 4 and 6 don't. Shows raise a count by one at a time, so
  // they do not jump over a milestone; beyond 20 nothing is sent.
  if (std::find(adCountList.begin(), adCountList.end(), count) == adCountList.end()) return;
  const std::string id = engine::Culture::Format("ad_{0}_Count_{1}", name, count);
  SDKBundle::TrackFirebaseCustomEvent(id);
  SDKBundle::TrackSingularCustomEvent(id);
}

void AdManager::OnInterClose() {
  isPlayingAD_ = false;
  // The show already reset the interval; resetting again here measures the wait from the close, so
  // time spent inside the ad does not count.
  curInterTime = 0.0f;
  isReadyInterTime = false;
}

void AdManager::OnRVClose() { isPlayingAD_ = false; }

void AdManager::OnRVRewardUser() {
  SetRewardAdCount(m_rewardAdCount + 1);
  TotalEvent(Placement(adName_.value_or(""), "_Reward_Done"));
  // Cleared only after the event above has used the name.
  adName_.reset();
  OnRewardDoneCallBack();
}

void AdManager::OnRVFailedToShow() {
  TotalEvent(Placement(adName_.value_or(""), "_Reward_FailedShow"));
  // Taken out and the member emptied before the call, so the action may start another rewarded
  // show without its newly stored actions being wiped afterwards.
  Callback failed = std::move(rewardFailedCallBack);
  rewardFailedCallBack = {};
  if (failed) failed();
}

// `done` is taken by value so that it lives in the routine through the wait. The interval restarts
// after it has run, even if it is empty, which keeps an interstitial from following right behind a
// rewarded ad.
engine::Routine AdManager::DelayRewardDone(Callback done) {
  co_await delayRewardTime;
  if (done) done();
  ResetInterTime();
}

}  // namespace Kestrel
