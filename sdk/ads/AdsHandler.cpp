/*
 * Supplies one interstitial, one rewarded ad and one banner view and passes the ad network's
 * callbacks on as events and telemetry. A load call raises its type's in-flight flag and starts a
 * routine that waits for that type's timer, sends the request and holds the other types back. The
 * answer lowers the flag; a failed load asks again and lengthens the timer, and a close asks again
 * too. Init must come first, since it creates the timers the routines wait on.
 */
#include "sdk/ads/AdsHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/TelemetryAnalytics.h"
#include "sdk/bootstrap/ZKCoDelegator.h"
#include "sdk/bootstrap/ZKSDKBundleBehaviour.h"
#include "sdk/minutes/ZKSDKTime.h"
#include "sdk/settings/SDKBundle.h"

namespace Kestrel::Bundles::Internal {
namespace {

constexpr int kMinutesReportLimit = 50;

void TotalEvent(std::initializer_list<EventPart> parts) { SDKBundle::TrackCustomEvent(AdsHandler::AD_TOTAL_EVENT, parts); }

}  // namespace

void AdsHandler::Init() {
  if (isInitSuccess_) return;
  engine::Scene::KeepAcrossLoads(sceneObject());
  engine::AdNetwork::SetCallbacksOnMainThread(true);
  // The ids and timers are set further down, which holds up even if this callback came at once:
  // with the timer list still empty IsReadyRequest is false, so the load routines wait.
  engine::AdNetwork::Initialize([self = engine::Ref<AdsHandler>(this)] {
    if (!self) return;
    engine::Log::Info("【Ads SDK initialized");
    self->LoadInterAD();
    self->LoadRewardAD();
  });
  rewardId = SDKBundle::GetRewardUnitID();
  interId = SDKBundle::GetInterUnitID();
  bannerId = SDKBundle::GetBannerUnitID();
  waitRequestList = {WaitRequest(RequestType::Inter), WaitRequest(RequestType::Reward),
                     WaitRequest(RequestType::Banner)};
  // This can come before the network start has answered. IsInitSuccess is still false for
  // subscribers called here, and one added after Init has missed the event.
  OnADInitEvent.Invoke();
  engine::Log::Info("【Ads Initialized】");
  isInitSuccess_ = true;
}

void AdsHandler::Tick() {
  if (!isInitSuccess_) return;
  const float dt = engine::Time::frameDelta();
  for (WaitRequest& timer : waitRequestList) timer.CountDown(dt);
}

// An ad that is not ready is not shown later by this call: it only sees that a load is under way,
// and the caller has to ask again.
void AdsHandler::ShowInterstitialAD() {
  if (IsInterstitialADReady()) {
    interAd->Show();
  } else {
    LoadInterAD();
  }
}

void AdsHandler::ShowRewardAD() {
  if (IsRewardADReady()) {
    rewardedAd->Show([self = engine::Ref<AdsHandler>(this)](engine::Reward) {
      if (self) self->HandleUserEarnedReward();
    });
  } else {
    LoadRewardAD();
  }
}

void AdsHandler::ShowBanner() {
  if (!SDKBundle::IsEnableAndroidBannerAd() || isBannerShow) return;
  // Cleared before the load check, so that HandleBannerAdLoaded may count the banner as shown when
  // a pending fill arrives.
  bannerHideAsked_ = false;
  if (!isBannerLoad_ || !bannerAD) {
    isBannerShow = false;
    LoadBenner();
    return;
  }
  bannerAD->Show();
  isBannerShow = true;
  engine::Log::Info("【bannerAD show");
  OnBannerShownEvent.Invoke();
}

void AdsHandler::HideBanner() {
  // Noted before the view check, so a hide asked while there is no view still applies when
  // CreateBannerView makes one.
  bannerHideAsked_ = true;
  if (!bannerAD) return;
  bannerAD->Hide();
  isBannerShow = false;
  OnBannerAdHideEvent.Invoke();
}

// A destroyed view answers no pending load, so the banner counts as neither loaded nor requested.
void AdsHandler::DestroyBanner() {
  if (!bannerAD) return;
  bannerAD->Destroy();
  bannerAD.reset();
  isBannerLoad_ = false;
  isBannerShow = false;
  bannerInFlight_ = false;
}

// With no view to measure, before the first request or after DestroyBanner, the height falls back
// to 50.
float AdsHandler::GetBannerHeigh() const { return bannerAD ? bannerAD->HeightPixels() : 50.0f; }

// The flag goes up before the routine starts, so calls made during the timer wait or the request
// are dropped. Raised afterwards, it could stay up for good if the answer came first, and block
// later loads.
void AdsHandler::LoadInterAD() {
  if (interInFlight_) return;
  interInFlight_ = true;
  ZKCoDelegator::Coroutine(Co_Delay_Load_Inter());
}

void AdsHandler::LoadRewardAD() {
  if (rewardInFlight_) return;
  rewardInFlight_ = true;
  ZKCoDelegator::Coroutine(Co_Delay_Load_Reward());
}

void AdsHandler::LoadBenner() {
  if (bannerInFlight_) return;
  bannerInFlight_ = true;
  ZKCoDelegator::Coroutine(Co_Delay_Load_Banner());
}

bool AdsHandler::IsRequestInFlight(RequestType type) const {
  switch (type) {
    case RequestType::Inter:
      return interInFlight_;
    case RequestType::Reward:
      return rewardInFlight_;
    case RequestType::Banner:
      break;
  }
  return bannerInFlight_;
}

// Null before Init. The pointer leads into waitRequestList, so it must not be kept past a change
// of that vector.
const WaitRequest* AdsHandler::Timer(RequestType type) const {
  for (const WaitRequest& timer : waitRequestList) {
    if (timer.CurType() == type) return &timer;
  }
  return nullptr;
}

WaitRequest* AdsHandler::MutableTimer(RequestType type) {
  for (WaitRequest& timer : waitRequestList) {
    if (timer.CurType() == type) return &timer;
  }
  return nullptr;
}

// A missing timer counts as not ready, which holds the load routines back until Init has filled
// the list.
bool AdsHandler::IsReadyRequest(RequestType type) const {
  const WaitRequest* timer = Timer(type);
  return timer && timer->IsReadyRequest();
}

// Pushes back the other types, not the given one. With all timers at 0, an interstitial request
// puts reward and banner at 1 s; when the reward request goes out a second later, the banner gets
// another 1 s. Types that become ready together are thus sent about a second apart.
void AdsHandler::AddRequestDelayTime(RequestType type) {
  for (WaitRequest& timer : waitRequestList) {
    if (timer.CurType() != type) timer.AddDelayTime();
  }
}

void AdsHandler::AddRequestFailTime(RequestType type) {
  if (WaitRequest* timer = MutableTimer(type)) timer->AddFailTime();
}

void AdsHandler::RemoveRequestFailTime(RequestType type) {
  if (WaitRequest* timer = MutableTimer(type)) timer->RemoveFailTime();
}

// A shown ad is let go rather than destroyed: the rest of its show's callbacks (an earned reward that
// comes after the close, a paid value) must still arrive.
engine::Routine AdsHandler::Co_Delay_Load_Inter() {
  while (!IsReadyRequest(RequestType::Inter)) co_await engine::NextFrame{};
  if (interAd) {
    if (interAd->IsReadyToShow()) interAd->Destroy();
    interAd.reset();
  }
  engine::InterstitialSlot::Load(interId, {}, [self = engine::Ref<AdsHandler>(this)](auto ad, auto error) {
    if (self) self->OnInterLoadResult(std::move(ad), std::move(error));
  });
  TotalEvent({"ad_Total_Interstitial_Request"});
  AddRequestDelayTime(RequestType::Inter);
  engine::Log::Info("【RequestInterAD");
}

// The old ad is dropped only after the timer wait, so a rewarded ad that is still ready can be
// shown until the new request goes out.
engine::Routine AdsHandler::Co_Delay_Load_Reward() {
  while (!IsReadyRequest(RequestType::Reward)) co_await engine::NextFrame{};
  if (rewardedAd) {
    if (rewardedAd->IsReadyToShow()) rewardedAd->Destroy();
    rewardedAd.reset();
  }
  engine::RewardedSlot::Load(rewardId, {}, [self = engine::Ref<AdsHandler>(this)](auto ad, auto error) {
    if (self) self->OnRewardLoadResult(std::move(ad), std::move(error));
  });
  TotalEvent({"ad_Total_Reward_Request"});
  AddRequestDelayTime(RequestType::Reward);
  engine::Log::Info("【RequestRewardAD】");
}

// Unlike the full-screen ads, the view is kept and refilled, so its handlers are attached once per
// view. From the request until the fill arrives, ShowBanner treats the banner as not loaded.
engine::Routine AdsHandler::Co_Delay_Load_Banner() {
  while (!IsReadyRequest(RequestType::Banner)) co_await engine::NextFrame{};
  if (!bannerAD) CreateBannerView();
  isBannerLoad_ = false;
  bannerAD->RequestFill({});
  AddRequestDelayTime(RequestType::Banner);
  engine::Log::Info("【RequestBannerAD");
}

// The handlers are attached before the load routine asks for a fill, so no answer arrives unheard.
// A changed bannerId takes effect only with a new view.
void AdsHandler::CreateBannerView() {
  if (bannerAD) bannerAD->Destroy();
  bannerAD = engine::BannerSlot::Create(bannerId, engine::AdSize::FullWidthStrip(),
                                        engine::AdPosition::Bottom);
  if (bannerHideAsked_) bannerAD->Hide();
  if (ZKSDKBundleBehaviour::IsCheckKey()) engine::AnalyticsService::AttachImpressionRevenue(*bannerAD);
  const engine::Ref<AdsHandler> self(this);
  bannerAD->OnPaidImpression.Add([self](engine::PaidImpression value) {
    if (self) self->HandleBannerPaid(value);
  });
  bannerAD->OnFilled.Add([self] {
    if (self) self->HandleBannerAdLoaded();
  });
  bannerAD->OnFillFailed.Add([self](engine::AdFailure error) {
    if (self) self->HandleBannerAdFailedToLoad(error.message);
  });
  bannerAD->OnShown.Add([self] {
    if (self) self->HandleBannerAdOpened();
  });
  bannerAD->OnDismissed.Add([self] {
    if (self) self->HandleBannerAdClosed();
  });
}

// The paid events carry the ad that was paid for, which may no longer be the one held.
void AdsHandler::OnInterLoadResult(std::shared_ptr<engine::InterstitialSlot> ad, std::optional<engine::AdFailure> error) {
  // Cleared before either branch, because the failure handler calls LoadInterAD, which returns at
  // once while the flag is up.
  interInFlight_ = false;
  // An error counts as a failure even if an ad came with it; a missing ad without an error is
  // reported with an empty message.
  if (!ad || error) {
    HandleOnAdFailedToLoad(error ? error->message : std::string());
    return;
  }
  interAd = ad;
  if (ZKSDKBundleBehaviour::IsCheckKey()) engine::AnalyticsService::AttachImpressionRevenue(*ad);
  HandleOnAdLoaded();
  const engine::Ref<AdsHandler> self(this);
  // The callback is stored in the ad, so a shared pointer to that same ad would keep it alive for
  // good. Once the ad is freed, lock gives null, which subscribers of OnInterPaidEvent must allow
  // for.
  const std::weak_ptr<engine::InterstitialSlot> paidAd = ad;
  ad->OnPaidImpression.Add([self, paidAd](engine::PaidImpression value) {
    if (self) self->OnInterPaidEvent.Invoke(value, paidAd.lock());
  });
  ad->OnShown.Add([self] {
    if (self) self->HandleOnAdOpened();
  });
  ad->OnDismissed.Add([self] {
    if (self) self->HandleOnAdClosed();
  });
  ad->OnShowFailed.Add([self](engine::AdFailure e) {
    if (self) self->HandleOnAdFailedToShow(e.message);
  });
}

// Follows OnInterLoadResult step by step: flag down first so a failure can ask again, then the ad
// stored before the success event so that subscribers find it, then handlers added to each newly
// loaded ad.
void AdsHandler::OnRewardLoadResult(std::shared_ptr<engine::RewardedSlot> ad, std::optional<engine::AdFailure> error) {
  rewardInFlight_ = false;
  if (!ad || error) {
    HandleRewardedAdFailedToLoad(error ? error->message : std::string());
    return;
  }
  rewardedAd = ad;
  if (ZKSDKBundleBehaviour::IsCheckKey()) engine::AnalyticsService::AttachImpressionRevenue(*ad);
  HandleRewardedAdLoaded();
  const engine::Ref<AdsHandler> self(this);
  const std::weak_ptr<engine::RewardedSlot> paidAd = ad;
  ad->OnPaidImpression.Add([self, paidAd](engine::PaidImpression value) {
    if (self) self->OnRVPaidEvent.Invoke(value, paidAd.lock());
  });
  ad->OnShown.Add([self] {
    if (self) self->HandleRewardedAdOpening();
  });
  ad->OnDismissed.Add([self] {
    if (self) self->HandleRewardedAdClosed();
  });
  ad->OnShowFailed.Add([self](engine::AdFailure e) {
    if (self) self->HandleRewardedAdFailedToShow(e.message);
  });
}

void AdsHandler::HandleOnAdLoaded() {
  engine::Log::Info("【HandleOnAdLoaded event received");
  OnInterLoadSucceedEvent.Invoke();
  TotalEvent({"ad_Total_Interstitial_Loaded"});
  // Sets the timer to 0 as well as the failure count, so seconds added by requests of other types
  // are dropped too.
  RemoveRequestFailTime(RequestType::Inter);
}

// Retry first (at once when the timer is ready), then lengthen the timer for the retry after it.
void AdsHandler::HandleOnAdFailedToLoad(const std::string& message) {
  engine::Log::Info("【HandleOnAdFailedToLoad event received with message: " + message);
  OnInterLoadFailEvent.Invoke();
  TotalEvent({"ad_Total_Interstitial_LoadFailed", message});
  // Retry and back-off share one timer. The third failure in a row adds 2 s: with the timer at 0
  // the retry is already out and the 2 s hold back the next one, but with 0.8 s left the waiting
  // retry goes out after 2.8 s.
  LoadInterAD();
  AddRequestFailTime(RequestType::Inter);
}

void AdsHandler::HandleOnAdOpened() {
  // When IsCheckKey is false, OnInterShownEvent is held back along with the telemetry, so
  // subscribers cannot count on it for every show.
  if (!ZKSDKBundleBehaviour::IsCheckKey()) return;
  engine::Log::Info("【HandleOnAdOpened event received");
  const int minutes = ZKSDKTime::Instance().CountMinutes();
  if (minutes <= kMinutesReportLimit) TotalEvent({"minutes_Ad_Interstitial", minutes});
  TotalEvent({"ad_Total_Interstitial_Showed"});
  engine::AnalyticsService::AdEvent(engine::AnalyticsAdAction::Show, engine::AnalyticsAdType::Interstitial, SDK_NAME,
                                    "ad_Total_Interstitial_Showed");
  SDKBundle::TrackFirebaseCustomEvent("ad_Total_Interstitial_Showed");
  SDKBundle::TrackSingularCustomEvent("ad_Total_Interstitial_Showed");
  OnInterShownEvent.Invoke();
}

// A failed show spends the interstitial, so a new one is requested; otherwise none would ever load again.
void AdsHandler::HandleOnAdFailedToShow(const std::string& message) {
  TotalEvent({"ad_Total_Interstitial_FailedShow", message});
  LoadInterAD();
}

void AdsHandler::HandleOnAdClosed() {
  engine::Log::Info("【HandleAdClosed event received");
  // Subscribers hear of the close before the next load is asked for; the used ad stays in interAd
  // until the load routine lets it go.
  OnInterCloseEvent.Invoke();
  LoadInterAD();
}

void AdsHandler::HandleRewardedAdLoaded() {
  engine::Log::Info("【HandleRewardedAdLoaded event received");
  OnRVLoadSucceedEvent.Invoke();
  TotalEvent({"ad_Total_Reward_Loaded"});
  RemoveRequestFailTime(RequestType::Reward);
}

void AdsHandler::HandleRewardedAdFailedToLoad(const std::string& message) {
  engine::Log::Info("【HandleRewardedAdFailedToLoad event received with message: " + message);
  OnRVLoadFailedEvent.Invoke();
  TotalEvent({"ad_Total_Reward_LoadFailed", message});
  LoadRewardAD();
  AddRequestFailTime(RequestType::Reward);
}

void AdsHandler::HandleRewardedAdOpening() {
  if (!ZKSDKBundleBehaviour::IsCheckKey()) return;
  engine::Log::Info("【HandleRewardedAdOpening event received");
  const int minutes = ZKSDKTime::Instance().CountMinutes();
  // A count of 50 is still reported and 51 is not; the shown events below go out either way.
  if (minutes <= kMinutesReportLimit) TotalEvent({"minutes_Ad_Reward", minutes});
  TotalEvent({"ad_Total_Reward_Showed"});
  engine::AnalyticsService::AdEvent(engine::AnalyticsAdAction::Show, engine::AnalyticsAdType::RewardedVideo,
                                    SDK_NAME, "ad_Total_Reward_Showed");
  SDKBundle::TrackSingularCustomEvent("ad_Total_Reward_Showed");
  OnRVShownEvent.Invoke();
}

void AdsHandler::HandleRewardedAdFailedToShow(const std::string& message) {
  engine::Log::Info("【HandleRewardedAdFailedToShow event received with message: " + message);
  OnRVFailedToShowEvent.Invoke();
  TotalEvent({"ad_Total_Reward_FailedShow", message});
  LoadRewardAD();
}

void AdsHandler::HandleRewardedAdClosed() {
  engine::Log::Info("【HandleRewardedAdClosed event received");
  OnRVCloseEvent.Invoke();
  LoadRewardAD();
}

// Runs from the callback handed to Show, not from the close handler. The reward may follow
// OnRVCloseEvent, so a close with no reward yet does not prove that none was earned.
void AdsHandler::HandleUserEarnedReward() {
  engine::Log::Info("【HandleUserEarnedReward event received");
  OnRVRewardUserEvent.Invoke();
  TotalEvent({"ad_Total_Reward_Done"});
}

void AdsHandler::HandleBannerAdLoaded() {
  bannerInFlight_ = false;
  engine::Log::Info("【HandleBannerAdLoaded event received");
  isBannerLoad_ = true;
  // Only a change from hidden to shown raises OnBannerShownEvent: a refill of a banner already
  // counted as shown raises just OnBannerLoadEvent.
  if (!isBannerShow && !bannerHideAsked_) {
    isBannerShow = true;
    engine::Log::Info("【bannerAD show");
    OnBannerShownEvent.Invoke();
  }
  OnBannerLoadEvent.Invoke();
  TotalEvent({"ad_Total_Banner_Loaded"});
}

void AdsHandler::HandleBannerAdFailedToLoad(const std::string& message) {
  // Must be down before LoadBenner is called below, or the retry would be dropped.
  bannerInFlight_ = false;
  engine::Log::Info("【HandleFailedToReceiveAd event received with message: " + message);
  OnBannerLoadFailEvent.Invoke();
  TotalEvent({"ad_Total_Banner_LoadFailed", message});
  LoadBenner();
  AddRequestFailTime(RequestType::Banner);
}

// Bound to the view's OnShown but raised as a click; ShowBanner and HandleBannerAdLoaded are the
// ones that raise OnBannerShownEvent.
void AdsHandler::HandleBannerAdOpened() {
  engine::Log::Info("【HandleBannerAdOpened event received");
  OnBannerClickEvent.Invoke();
}

void AdsHandler::HandleBannerAdClosed() {
  engine::Log::Info("【HandleAdClosed event received");
  // The fill is spent, but isBannerShow stays as it was, so the refill does not announce a shown
  // banner a second time.
  isBannerLoad_ = false;
  OnBannerCloseEvent.Invoke();
  LoadBenner();
}

void AdsHandler::HandleBannerPaid(const engine::PaidImpression& value) {
  engine::Log::Info("【HandleBannerPaid event");
  OnBannerPaidEvent.Invoke(value, bannerAD);
  // The banner's show is reported per paid impression, whereas the full-screen ads report theirs
  // when they open.
  engine::AnalyticsService::AdEvent(engine::AnalyticsAdAction::Show, engine::AnalyticsAdType::Banner, SDK_NAME,
                                    "ad_Total_Banner_Showed");
}

}  // namespace Kestrel::Bundles::Internal
