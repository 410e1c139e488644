#pragma once
// The bundle's ad facade for the game: paces interstitials (a cool-down after the app opens, then a
// minimum interval), shows rewarded ads with a done action 0.1 s of scaled time after the reward, forwards
// the banner, keeps the reward and interstitial counts and reports their milestones.
//
// Each earned reward takes the done action stored by its show, so a show started while an earlier
// reward's done action is still waiting cannot replace it: every reward earned is paid.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"
#include "sdk/ads/WaitLogEvent.h"
#include "sdk/bootstrap/SingletonBehaviour.h"

namespace Kestrel {

class AdManager : public Bundles::Internal::SingletonBehaviour<AdManager> {
 public:
  using Callback = engine::Delegate<void()>;

  static constexpr std::string_view REWARD_AD_COUNT = "PLAYER_AD_COUNT";
  static constexpr std::string_view INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
  static constexpr std::string_view AD_IS_FIRST_OPEN = "AD_IS_FIRST_OPEN";
  static constexpr std::string_view REMOVE_AD_KEY = "REMOVE_NO_KEY";
  static constexpr float DELAY_REWARD_SECONDS = 0.1f;
  static inline const std::vector<int> adCountList = {1, 5, 10, 15, 20};

  // Called once by the consent gate; starts the ad wrapper.
  void Init();

  // A rewarded ad is loaded and showable, so a show now pays its reward.
  bool IsRewardADReady() const;
  // `done` runs 0.1 s of scaled time after the reward is earned, `failed` when the ad fails to show;
  // with no ad ready nothing runs.
  void ShowRewardAD(std::string_view adName, Callback done, Callback failed);
  bool IsInterstitialADReady() const;
  void ShowInterstitialAD();
  void ShowBannerAD();
  void HideBannerAD();

  void RemoveAds();
  void ResetInterTime();
  bool IsInterstitialCanShow() const;
  bool IsBannerADReady() const;
  void DestoryannerAD();
  float GetBannerHeigh() const;
  void OnRewardDoneCallBack();

  int RewardAdCount() const { return m_rewardAdCount; }
  void SetRewardAdCount(int count);
  int InterstitialAdCount() const { return m_intertitialAdCount; }
  void SetInterstitialAdCount(int count);
  bool IsFirstOpen() const { return m_isFirstOpen; }
  void SetIsFirstOpen(bool value);
  bool IsRemoveAD() const { return m_isRemoveAD; }
  void SetIsRemoveAD(bool value);
  bool IsPlayingAD() const { return isPlayingAD_; }
  const std::optional<std::string>& AdName() const { return adName_; }

  // Sends "ad_{name}_Count_{count}" at the counts of adCountList.
  static void LogAdCount(std::string_view name, int count);

  // Pacing state.
  float CurInterTime() const { return curInterTime; }
  bool IsReadyInterTime() const { return isReadyInterTime; }
  float InterIntervalTime() const { return interIntervalTime; }
  float CutdownOpenTime() const { return cutdownOpenTime; }

 protected:
  void Tick() override;

 private:
  void OnInterClose();
  void OnRVClose();
  void OnRVRewardUser();
  void OnRVFailedToShow();
  engine::Routine DelayRewardDone(Callback done);

  float curInterTime = 0.0f;
  std::optional<std::string> adName_;
  bool isReadyInterTime = false;
  Callback rewardDoneCallBack;
  Callback rewardFailedCallBack;
  engine::WaitSeconds delayRewardTime{DELAY_REWARD_SECONDS};
  WaitLogEvent interLogEvent{Bundles::Internal::RequestType::Inter};
  WaitLogEvent rewardLogEvent{Bundles::Internal::RequestType::Reward};
  int m_rewardAdCount = 0;
  int m_intertitialAdCount = 0;
  bool m_isFirstOpen = false;
  bool m_isRemoveAD = false;
  bool isPlayingAD_ = false;
  float interIntervalTime = 0.0f;
  float cutdownOpenTime = 0.0f;
  bool initialized_ = false;
};

}  // namespace Kestrel
