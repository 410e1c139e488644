#pragma once
// The ad-network wrapper: at most one loaded rewarded ad, one loaded interstitial and one bottom banner
// view, each requested through its type's request timer; reloads after every close and failed load;
// turns the network's callbacks into events of its own and sends the ad-funnel telemetry.
//
// One request of a type is pending or in flight at a time: a flag per type is set when the load routine
// starts and cleared by the load's answer.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"
#include "engine/services/AdNetworkBanner.h"
#include "engine/services/AdNetworkInterstitial.h"
#include "engine/services/AdNetworkRewarded.h"
#include "sdk/ads/RequestType.h"
#include "sdk/ads/WaitRequest.h"
#include "sdk/bootstrap/SingletonBehaviour.h"

namespace Kestrel::Bundles::Internal {

class AdsHandler : public SingletonBehaviour<AdsHandler> {
 public:
  using InterPaid = engine::Event<engine::PaidImpression, std::shared_ptr<engine::InterstitialSlot>>;
  using RewardPaid = engine::Event<engine::PaidImpression, std::shared_ptr<engine::RewardedSlot>>;
  using BannerPaid = engine::Event<engine::PaidImpression, std::shared_ptr<engine::BannerSlot>>;

  static constexpr std::string_view SDK_NAME = "Admob";
  static constexpr std::string_view AD_TOTAL_EVENT = "ad_aa_Total_Event";

  std::string rewardId;
  std::string interId;
  std::string bannerId;

  engine::Event<> OnADInitEvent;
  engine::Event<> OnInterLoadFailEvent;
  engine::Event<> OnInterLoadSucceedEvent;
  engine::Event<> OnInterShownEvent;
  engine::Event<> OnInterSucceedShownEvent;
  engine::Event<> OnInterFailedToShowEvent;
  engine::Event<> OnInterCloseEvent;
  InterPaid OnInterPaidEvent;
  engine::Event<> OnRVLoadSucceedEvent;
  engine::Event<> OnRVLoadFailedEvent;
  engine::Event<> OnRVShownEvent;
  engine::Event<> OnRVCloseEvent;
  engine::Event<> OnRVRewardUserEvent;
  engine::Event<> OnRVFailedToShowEvent;
  RewardPaid OnRVPaidEvent;
  engine::Event<> OnBannerLoadEvent;
  engine::Event<> OnBannerLoadFailEvent;
  engine::Event<> OnBannerClickEvent;
  engine::Event<> OnBannerShownEvent;
  engine::Event<> OnBannerCloseEvent;
  engine::Event<> OnBannerAdHideEvent;
  BannerPaid OnBannerPaidEvent;

  bool IsBannerLoad() const { return isBannerLoad_; }
  bool IsInitSuccess() const { return isInitSuccess_; }
  bool IsBannerShow() const { return isBannerShow; }

  // Starts the ad layer, once.
  void Init();

  bool IsInterstitialADReady() const { return interAd && interAd->IsReadyToShow(); }
  bool IsRewardADReady() const { return rewardedAd && rewardedAd->IsReadyToShow(); }
  void ShowInterstitialAD();
  void ShowRewardAD();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  float GetBannerHeigh() const;

  void LoadInterAD();
  void LoadRewardAD();
  void LoadBenner();
  // Whether a request of the type is pending or in flight.
  bool IsRequestInFlight(RequestType type) const;

  bool IsReadyRequest(RequestType type) const;
  void AddRequestDelayTime(RequestType type);
  void AddRequestFailTime(RequestType type);
  void RemoveRequestFailTime(RequestType type);
  const WaitRequest* Timer(RequestType type) const;

 protected:
  void Tick() override;

 private:
  engine::Routine Co_Delay_Load_Inter();
  engine::Routine Co_Delay_Load_Reward();
  engine::Routine Co_Delay_Load_Banner();
  void CreateBannerView();

  void OnInterLoadResult(std::shared_ptr<engine::InterstitialSlot> ad, std::optional<engine::AdFailure> error);
  void OnRewardLoadResult(std::shared_ptr<engine::RewardedSlot> ad, std::optional<engine::AdFailure> error);

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdFailedToShow(const std::string& message);
  void HandleOnAdClosed();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward();
  void HandleBannerAdLoaded();
  void HandleBannerAdFailedToLoad(const std::string& message);
  void HandleBannerAdOpened();
  void HandleBannerAdClosed();
  void HandleBannerPaid(const engine::PaidImpression& value);

  WaitRequest* MutableTimer(RequestType type);

  bool isBannerLoad_ = false;
  bool isInitSuccess_ = false;
  bool isBannerShow = false;
  // A hide asked since the last show: a view made or loaded meanwhile stays hidden.
  bool bannerHideAsked_ = false;
  std::vector<WaitRequest> waitRequestList;
  bool interInFlight_ = false;
  bool rewardInFlight_ = false;
  bool bannerInFlight_ = false;
  std::shared_ptr<engine::RewardedSlot> rewardedAd;
  std::shared_ptr<engine::InterstitialSlot> interAd;
  std::shared_ptr<engine::BannerSlot> bannerAD;
};

}  // namespace Kestrel::Bundles::Internal
