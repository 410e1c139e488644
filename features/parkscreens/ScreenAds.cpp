/*
 * Passes ad requests to DataMgr, looked up anew on each call; the screen name serves only the
 * error text.
 */
#include "features/parkscreens/ScreenAds.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace ScreenAds {

void ShowInterstitial(std::string_view screen) {
  if (DataMgr* dataMgr = DataMgr::Instance()) {
    dataMgr->ShowIntertitialAd();
    return;
  }
  engine::Log::Error(std::string(screen) + ": no DataMgr to show an interstitial");
}

void ShowReward(std::string_view screen, CommonAdType adType, DataMgr::DoneCallback doneCallBack) {
  if (DataMgr* dataMgr = DataMgr::Instance()) {
    dataMgr->ShowRewardAD(adType, std::move(doneCallBack));
    return;
  }
  // doneCallBack is dropped without being called here, so the caller must not depend on an answer.
  engine::Log::Error(std::string(screen) + ": no DataMgr to show the " + std::string(engine::EnumName(adType)) +
                     " ad");
}

}  // namespace ScreenAds
