/*
 * Binds the shared full-screen load and show steps to rewarded ads.
 */
#include "engine/services/AdNetworkRewarded.h"

namespace engine {

void RewardedSlot::Load(const std::string& adUnitId, const FillRequest&, LoadCallback onLoaded) {
  RequestFill<RewardedSlot>(AdFormat::Rewarded, adUnitId, std::move(onLoaded));
}

void RewardedSlot::Show(std::function<void(Reward)> onEarned) {
  Present([onEarned = std::move(onEarned)] {
    // The callback may be empty; calling an empty std::function would throw.
    if (onEarned) onEarned(Reward{"reward", 1.0});
  });
}

}  // namespace engine
