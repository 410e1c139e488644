#pragma once
// A banner view of the simulated network: visible from creation until hidden; each successful load is
// one paid impression while it is visible.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/services/AdNetworkTypes.h"

namespace engine {

class BannerSlot : public std::enable_shared_from_this<BannerSlot> {
 public:
  static std::shared_ptr<BannerSlot> Create(std::string adUnitId, AdSize size, AdPosition position);
  BannerSlot(const BannerSlot&) = delete;
  BannerSlot& operator=(const BannerSlot&) = delete;

  Event<> OnFilled;
  Event<AdFailure> OnFillFailed;
  Event<PaidImpression> OnPaidImpression;
  Event<> OnShown;
  Event<> OnDismissed;

  void RequestFill(const FillRequest& request);
  void Show() { visible_ = !destroyed_; }
  void Hide() { visible_ = false; }
  // A destroyed view delivers no further callbacks.
  void Destroy();
  // The player taps the banner: the opened callback, then the closed one after the display time.
  void Click();

  bool IsVisible() const { return visible_; }
  bool IsLoaded() const { return loaded_; }
  bool IsDestroyed() const { return destroyed_; }
  float HeightPixels() const;
  const AdSize& Size() const { return size_; }
  AdPosition Position() const { return position_; }
  const std::string& AdUnitId() const { return adUnitId_; }
  std::optional<FillSource> Source() const { return source_; }

 private:
  BannerSlot(std::string adUnitId, AdSize size, AdPosition position)
      : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}
  void Post(std::function<void(BannerSlot&)> step, double delay);

  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  std::optional<FillSource> source_;
  bool visible_ = true;
  bool loaded_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
