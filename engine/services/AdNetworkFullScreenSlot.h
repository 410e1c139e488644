#pragma once
// A loaded full-screen ad of the simulated network (interstitial or rewarded): shown once, then spent.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/services/AdNetworkTypes.h"

namespace engine {

class FullScreenSlot : public std::enable_shared_from_this<FullScreenSlot> {
 public:
  virtual ~FullScreenSlot() = default;
  FullScreenSlot(const FullScreenSlot&) = delete;
  FullScreenSlot& operator=(const FullScreenSlot&) = delete;

  Event<PaidImpression> OnPaidImpression;
  Event<> OnShown;
  Event<> OnDismissed;
  Event<AdFailure> OnShowFailed;

  // Loaded, not yet shown and not destroyed.
  bool IsReadyToShow() const { return !shown_ && !destroyed_; }
  // A destroyed ad delivers no further callbacks.
  void Destroy() { destroyed_ = true; }
  bool IsDestroyed() const { return destroyed_; }
  std::optional<FillSource> Source() const { return source_; }
  const std::string& AdUnitId() const { return adUnitId_; }
  AdFormat Format() const { return format_; }

 protected:
  FullScreenSlot(AdFormat format, std::string adUnitId, std::optional<FillSource> responseInfo);
  // Plays the ad; `onEarned` runs at the "earned" step of a rewarded ad.
  void Present(std::function<void()> onEarned);

  // Loads one ad of the format and answers on a later frame with the ad or an error.
  template <typename Ad>
  static void RequestFill(AdFormat format, const std::string& adUnitId,
                     std::function<void(std::shared_ptr<Ad>, std::optional<AdFailure>)> onLoaded);

 private:
  static void ScheduleLoad(AdFormat format, const std::string& adUnitId,
                           std::function<void(std::optional<AdFailure>, std::optional<FillSource>)> answer);
  void Post(std::function<void(FullScreenSlot&)> step, double delay);

  AdFormat format_;
  std::string adUnitId_;
  std::optional<FillSource> source_;
  bool shown_ = false;
  bool destroyed_ = false;
};

template <typename Ad>
void FullScreenSlot::RequestFill(AdFormat format, const std::string& adUnitId,
                          std::function<void(std::shared_ptr<Ad>, std::optional<AdFailure>)> onLoaded) {
  ScheduleLoad(format, adUnitId,
               [adUnitId, onLoaded = std::move(onLoaded)](std::optional<AdFailure> error,
                                                          std::optional<FillSource> info) {
                 if (error) {
                   onLoaded(nullptr, std::move(error));
                 } else {
                   onLoaded(std::shared_ptr<Ad>(new Ad(adUnitId, std::move(info))), std::nullopt);
                 }
               });
}

}  // namespace engine
