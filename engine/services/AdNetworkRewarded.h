#pragma once
// A rewarded ad of the simulated network.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdNetworkFullScreenSlot.h"

namespace engine {

class RewardedSlot : public FullScreenSlot {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedSlot>, std::optional<AdFailure>)>;

  // Answers on a later frame with the loaded ad, or with no ad and an error.
  static void Load(const std::string& adUnitId, const FillRequest& request, LoadCallback onLoaded);
  // `onEarned` runs on a later frame when the player has watched enough to earn the reward.
  void Show(std::function<void(Reward)> onEarned);

 private:
  friend class FullScreenSlot;
  RewardedSlot(std::string adUnitId, std::optional<FillSource> info)
      : FullScreenSlot(AdFormat::Rewarded, std::move(adUnitId), std::move(info)) {}
};

}  // namespace engine
