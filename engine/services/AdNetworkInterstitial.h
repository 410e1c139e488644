#pragma once
// An interstitial ad of the simulated network.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdNetworkFullScreenAd.h"

namespace engine {

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

  // Answers on a later frame with the loaded ad, or with no ad and an error.
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
  void Show();

 private:
  friend class FullScreenAd;
  InterstitialAd(std::string adUnitId, std::optional<ResponseInfo> info)
      : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId), std::move(info)) {}
};

}  // namespace engine
