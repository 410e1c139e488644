#pragma once
// A loaded full-screen ad of the simulated network (interstitial or rewarded): shown once, then spent.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/services/AdNetworkTypes.h"

namespace engine {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  Event<AdValue> OnAdPaid;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;
  Event<AdError> OnAdFullScreenContentFailed;

  // Loaded, not yet shown and not destroyed.
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  // A destroyed ad delivers no further callbacks.
  void Destroy() { destroyed_ = true; }
  bool IsDestroyed() const { return destroyed_; }
  std::optional<ResponseInfo> GetResponseInfo() const { return responseInfo_; }
  const std::string& AdUnitId() const { return adUnitId_; }
  AdFormat Format() const { return format_; }

 protected:
  FullScreenAd(AdFormat format, std::string adUnitId, std::optional<ResponseInfo> responseInfo);
  // Plays the ad; `onEarned` runs at the "earned" step of a rewarded ad.
  void Present(std::function<void()> onEarned);

  // Loads one ad of the format and answers on a later frame with the ad or an error.
  template <typename Ad>
  static void LoadAd(AdFormat format, const std::string& adUnitId,
                     std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> onLoaded);

 private:
  static void ScheduleLoad(AdFormat format, const std::string& adUnitId,
                           std::function<void(std::optional<AdError>, std::optional<ResponseInfo>)> answer);
  void Post(std::function<void(FullScreenAd&)> step, double delay);

  AdFormat format_;
  std::string adUnitId_;
  std::optional<ResponseInfo> responseInfo_;
  bool shown_ = false;
  bool destroyed_ = false;
};

template <typename Ad>
void FullScreenAd::LoadAd(AdFormat format, const std::string& adUnitId,
                          std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> onLoaded) {
  ScheduleLoad(format, adUnitId,
               [adUnitId, onLoaded = std::move(onLoaded)](std::optional<AdError> error,
                                                          std::optional<ResponseInfo> info) {
                 if (error) {
                   onLoaded(nullptr, std::move(error));
                 } else {
                   onLoaded(std::shared_ptr<Ad>(new Ad(adUnitId, std::move(info))), std::nullopt);
                 }
               });
}

}  // namespace engine
