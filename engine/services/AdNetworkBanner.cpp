/*
 * Plays a banner's life as delayed steps on the main-thread queue. A request takes its outcome
 * from AdNetwork at once, but the loaded flag and the events follow only when the posted step
 * runs. Steps hold the view weakly and check that it is not destroyed, so letting go of the view
 * drops what is still pending.
 */
#include "engine/services/AdNetworkBanner.h"

#include "engine/services/AdNetwork.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SimulatorSettings.h"

namespace engine {

std::shared_ptr<BannerSlot> BannerSlot::Create(std::string adUnitId, AdSize size, AdPosition position) {
  return std::shared_ptr<BannerSlot>(new BannerSlot(std::move(adUnitId), size, position));
}

void BannerSlot::Post(std::function<void(BannerSlot&)> step, double delay) {
  MainThreadQueue::Post(
      [weak = weak_from_this(), step = std::move(step)] {
        const auto view = weak.lock();
        if (view && !view->destroyed_) step(*view);
      },
      delay);
}

void BannerSlot::RequestFill(const FillRequest&) {
  if (destroyed_) return;
  const AdFormatSettings settings = AdNetwork::Settings(AdFormat::Banner);
  AdLoadOutcome outcome = AdNetwork::NextLoad(AdFormat::Banner);
  // An empty id turns a fill into a failure, while an outcome that already failed keeps its own
  // message.
  if (adUnitId_.empty() && !outcome.error) outcome.error = "Invalid ad unit id.";
  const double latency = outcome.latency.value_or(settings.loadLatency);
  if (outcome.error) {
    Post(
        [error = AdFailure{*outcome.error}](BannerSlot& view) {
          view.loaded_ = false;
          view.OnFillFailed.Invoke(error);
        },
        latency);
    return;
  }
  Post(
      [settings](BannerSlot& view) {
        view.loaded_ = true;
        view.source_ = FillSource{settings.adapter};
        view.OnFilled.Invoke();
        // Visibility is judged when the fill arrives: a banner hidden at that moment reports no
        // paid impression, and showing it later does not make up for it.
        if (view.visible_) {
          view.Post([value = settings.paid](BannerSlot& v) { v.OnPaidImpression.Invoke(value); }, 0.0);
        }
      },
      latency);
}

void BannerSlot::Destroy() {
  destroyed_ = true;
  visible_ = false;
  loaded_ = false;
}

void BannerSlot::Click() {
  if (!visible_ || !loaded_) return;
  const AdFormatSettings settings = AdNetwork::Settings(AdFormat::Banner);
  Post([](BannerSlot& view) { view.OnShown.Invoke(); }, 0.0);
  Post([](BannerSlot& view) { view.OnDismissed.Invoke(); }, settings.displayTime);
}

float BannerSlot::HeightPixels() const {
  const double density = SimulatorSettings::Value<double>("adNetwork", "density", 3.0);
  // Height times density: 54 at the default density of 3 is 162 pixels.
  return static_cast<float>(size_.height * density);
}

}  // namespace engine
