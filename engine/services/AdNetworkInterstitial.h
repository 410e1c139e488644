#pragma once
// An interstitial ad of the simulated network.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdNetworkFullScreenSlot.h"

namespace engine {

class InterstitialSlot : public FullScreenSlot {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialSlot>, std::optional<AdFailure>)>;

  // Answers on a later frame with the loaded ad, or with no ad and an error.
  static void Load(const std::string& adUnitId, const FillRequest& request, LoadCallback onLoaded);
  void Show();

 private:
  friend class FullScreenSlot;
  InterstitialSlot(std::string adUnitId, std::optional<FillSource> info)
      : FullScreenSlot(AdFormat::Interstitial, std::move(adUnitId), std::move(info)) {}
};

}  // namespace engine
