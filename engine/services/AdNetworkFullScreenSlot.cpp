/*
 * Loads and shows full-screen ads by posting delayed steps to the main-thread queue. A load is
 * decided as soon as it is requested and answered later with either an error or a fill source. A
 * show can be started once per slot; it posts the configured steps up front, with delays split
 * around the "opened" step, and the events fire as the queue reaches them.
 */
#include "engine/services/AdNetworkFullScreenSlot.h"

#include <algorithm>
#include <vector>

#include "engine/services/AdNetwork.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

FullScreenSlot::FullScreenSlot(AdFormat format, std::string adUnitId, std::optional<FillSource> responseInfo)
    : format_(format), adUnitId_(std::move(adUnitId)), source_(std::move(responseInfo)) {}

void FullScreenSlot::ScheduleLoad(AdFormat format, const std::string& adUnitId,
                                std::function<void(std::optional<AdFailure>, std::optional<FillSource>)> answer) {
  const AdFormatSettings settings = AdNetwork::Settings(format);
  AdLoadOutcome outcome = AdNetwork::NextLoad(format);
  // A missing id fails the load even when the network would fill it, but does not replace an error
  // the outcome already has.
  if (adUnitId.empty() && !outcome.error) outcome.error = "Invalid ad unit id.";
  const double latency = outcome.latency.value_or(settings.loadLatency);
  std::optional<AdFailure> error;
  if (outcome.error) error = AdFailure{*outcome.error};
  MainThreadQueue::Post(
      [answer = std::move(answer), error = std::move(error), adapter = settings.adapter] {
        // The answer gets one of the two values and never both, so the receiver can decide by the
        // error alone.
        if (error) {
          answer(error, std::nullopt);
        } else {
          answer(std::nullopt, FillSource{adapter});
        }
      },
      latency);
}

// Like the real network, a presenting ad stays alive until its callbacks are delivered, even when its
// owner has let it go; only Destroy silences it.
void FullScreenSlot::Post(std::function<void(FullScreenSlot&)> step, double delay) {
  MainThreadQueue::Post(
      [ad = shared_from_this(), step = std::move(step)] {
        if (!ad->destroyed_) step(*ad);
      },
      delay);
}

void FullScreenSlot::Present(std::function<void()> onEarned) {
  if (!IsReadyToShow()) {
    const std::string message = destroyed_ ? "The ad was destroyed." : "The ad has already been shown.";
    Post([message](FullScreenSlot& ad) { ad.OnShowFailed.Invoke(AdFailure{message}); }, 0.0);
    return;
  }
  // The slot is spent from here on, even if the outcome below is a failure; another try needs a
  // newly loaded one.
  shown_ = true;
  const AdFormatSettings settings = AdNetwork::Settings(format_);
  const AdShowOutcome outcome = AdNetwork::NextShow(format_);
  if (outcome.error) {
    const AdFailure error{*outcome.error};
    Post([error](FullScreenSlot& ad) { ad.OnShowFailed.Invoke(error); }, 0.0);
    return;
  }
  const auto& order = settings.callbackOrder;
  const bool hasOpened = std::find(order.begin(), order.end(), "opened") != order.end();
  // True while the loop is still ahead of "opened". For "opened", "paid", "earned", "closed" and
  // 15 seconds, the first step has no delay and the other three get 15 each, so their order rests
  // on the queue keeping equal delays in posting order.
  bool beforeDisplay = hasOpened;
  for (const std::string& step : order) {
    const double delay = beforeDisplay ? 0.0 : settings.displayTime;
    if (step == "opened") {
      beforeDisplay = false;
      Post([](FullScreenSlot& ad) { ad.OnShown.Invoke(); }, 0.0);
    } else if (step == "paid") {
      Post([value = settings.paid](FullScreenSlot& ad) { ad.OnPaidImpression.Invoke(value); }, delay);
    } else if (step == "earned") {
      // Skipped when no callback was given or the outcome withholds the reward; "closed" is posted
      // all the same.
      if (onEarned && outcome.earnsReward) Post([onEarned](FullScreenSlot&) { onEarned(); }, delay);
    } else if (step == "closed") {
      Post([](FullScreenSlot& ad) { ad.OnDismissed.Invoke(); }, delay);
    }
  }
}

}  // namespace engine
