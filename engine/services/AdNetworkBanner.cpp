#include "engine/services/AdNetworkBanner.h"

#include "engine/services/AdNetwork.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SimulatorSettings.h"

namespace engine {

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
  return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

void BannerView::Post(std::function<void(BannerView&)> step, double delay) {
  MainThreadQueue::Post(
      [weak = weak_from_this(), step = std::move(step)] {
        const auto view = weak.lock();
        if (view && !view->destroyed_) step(*view);
      },
      delay);
}

void BannerView::LoadAd(const AdRequest&) {
  if (destroyed_) return;
  const AdFormatSettings settings = AdNetwork::Settings(AdFormat::Banner);
  AdLoadOutcome outcome = AdNetwork::NextLoad(AdFormat::Banner);
  if (adUnitId_.empty() && !outcome.error) outcome.error = "Invalid ad unit id.";
  const double latency = outcome.latency.value_or(settings.loadLatency);
  if (outcome.error) {
    Post(
        [error = AdError{*outcome.error}](BannerView& view) {
          view.loaded_ = false;
          view.OnBannerAdLoadFailed.Invoke(error);
        },
        latency);
    return;
  }
  Post(
      [settings](BannerView& view) {
        view.loaded_ = true;
        view.responseInfo_ = ResponseInfo{settings.adapter};
        view.OnBannerAdLoaded.Invoke();
        if (view.visible_) {
          view.Post([value = settings.paid](BannerView& v) { v.OnAdPaid.Invoke(value); }, 0.0);
        }
      },
      latency);
}

void BannerView::Destroy() {
  destroyed_ = true;
  visible_ = false;
  loaded_ = false;
}

void BannerView::Click() {
  if (!visible_ || !loaded_) return;
  const AdFormatSettings settings = AdNetwork::Settings(AdFormat::Banner);
  Post([](BannerView& view) { view.OnAdFullScreenContentOpened.Invoke(); }, 0.0);
  Post([](BannerView& view) { view.OnAdFullScreenContentClosed.Invoke(); }, settings.displayTime);
}

float BannerView::GetHeightInPixels() const {
  const double density = SimulatorSettings::Value<double>("adNetwork", "density", 3.0);
  return static_cast<float>(size_.height * density);
}

}  // namespace engine
