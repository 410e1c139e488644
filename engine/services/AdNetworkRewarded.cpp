#include "engine/services/AdNetworkRewarded.h"

namespace engine {

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) {
  LoadAd<RewardedAd>(AdFormat::Rewarded, adUnitId, std::move(onLoaded));
}

void RewardedAd::Show(std::function<void(Reward)> onUserEarnedReward) {
  Present([onUserEarnedReward = std::move(onUserEarnedReward)] {
    if (onUserEarnedReward) onUserEarnedReward(Reward{"reward", 1.0});
  });
}

}  // namespace engine
