/*
 * Binds the shared full-screen load and show steps to interstitials, which have no earned step.
 */
#include "engine/services/AdNetworkInterstitial.h"

namespace engine {

void InterstitialSlot::Load(const std::string& adUnitId, const FillRequest&, LoadCallback onLoaded) {
  RequestFill<InterstitialSlot>(AdFormat::Interstitial, adUnitId, std::move(onLoaded));
}

void InterstitialSlot::Show() { Present(nullptr); }

}  // namespace engine
