#pragma once
// A rewarded ad of the simulated network.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdNetworkFullScreenAd.h"

namespace engine {

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

  // Answers on a later frame with the loaded ad, or with no ad and an error.
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
  // `onUserEarnedReward` runs on a later frame when the player has watched enough to earn the reward.
  void Show(std::function<void(Reward)> onUserEarnedReward);

 private:
  friend class FullScreenAd;
  RewardedAd(std::string adUnitId, std::optional<ResponseInfo> info)
      : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId), std::move(info)) {}
};

}  // namespace engine
