#include "engine/services/AdNetworkInterstitial.h"

namespace engine {

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) {
  LoadAd<InterstitialAd>(AdFormat::Interstitial, adUnitId, std::move(onLoaded));
}

void InterstitialAd::Show() { Present(nullptr); }

}  // namespace engine
