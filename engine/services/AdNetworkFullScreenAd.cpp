/*
 * Carries a full-screen ad from its load to its closing through steps on the main-thread queue.
 * ScheduleLoad settles the outcome during the call and delivers the answer after the latency.
 * Present spends the ad, asks AdNetwork how the show goes, and turns the configured callback order
 * into posted steps, each of which checks for destruction when it runs.
 */
#include "engine/services/AdNetworkFullScreenAd.h"

#include <algorithm>
#include <vector>

#include "engine/services/AdNetwork.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId, std::optional<ResponseInfo> responseInfo)
    : format_(format), adUnitId_(std::move(adUnitId)), responseInfo_(std::move(responseInfo)) {}

void FullScreenAd::ScheduleLoad(AdFormat format, const std::string& adUnitId,
                                std::function<void(std::optional<AdError>, std::optional<ResponseInfo>)> answer) {
  const AdFormatSettings settings = AdNetwork::Settings(format);
  // Taken at the call, not at delivery, so forced outcomes go to requests in the order they were
  // made, whatever their latencies.
  AdLoadOutcome outcome = AdNetwork::NextLoad(format);
  if (adUnitId.empty() && !outcome.error) outcome.error = "Invalid ad unit id.";
  // A latency carried by the outcome wins over the format's setting.
  const double latency = outcome.latency.value_or(settings.loadLatency);
  std::optional<AdError> error;
  if (outcome.error) error = AdError{*outcome.error};
  MainThreadQueue::Post(
      [answer = std::move(answer), error = std::move(error), adapter = settings.adapter] {
        if (error) {
          answer(error, std::nullopt);
        } else {
          answer(std::nullopt, ResponseInfo{adapter});
        }
      },
      latency);
}

// Like the real network, a presenting ad stays alive until its callbacks are delivered, even when its
// owner has let it go; only Destroy silences it.
void FullScreenAd::Post(std::function<void(FullScreenAd&)> step, double delay) {
  MainThreadQueue::Post(
      [ad = shared_from_this(), step = std::move(step)] {
        if (!ad->destroyed_) step(*ad);
      },
      delay);
}

void FullScreenAd::Present(std::function<void()> onEarned) {
  if (!CanShowAd()) {
    const std::string message = destroyed_ ? "The ad was destroyed." : "The ad has already been shown.";
    Post([message](FullScreenAd& ad) { ad.OnAdFullScreenContentFailed.Invoke(AdError{message}); }, 0.0);
    return;
  }
  // Set before the outcome is known, so a failed show spends the ad too and a second Present is
  // refused.
  shown_ = true;
  const AdFormatSettings settings = AdNetwork::Settings(format_);
  const AdShowOutcome outcome = AdNetwork::NextShow(format_);
  if (outcome.error) {
    const AdError error{*outcome.error};
    Post([error](FullScreenAd& ad) { ad.OnAdFullScreenContentFailed.Invoke(error); }, 0.0);
    return;
  }
  const auto& order = settings.callbackOrder;
  const bool hasOpened = std::find(order.begin(), order.end(), "opened") != order.end();
  // Without an "opened" step nothing counts as coming before the display, so all steps wait for
  // the display time. With "paid", "opened", "closed" and 15 seconds, the delays are 0, 0 and 15.
  bool beforeDisplay = hasOpened;
  for (const std::string& step : order) {
    const double delay = beforeDisplay ? 0.0 : settings.displayTime;
    if (step == "opened") {
      beforeDisplay = false;
      Post([](FullScreenAd& ad) { ad.OnAdFullScreenContentOpened.Invoke(); }, 0.0);
    } else if (step == "paid") {
      Post([value = settings.paid](FullScreenAd& ad) { ad.OnAdPaid.Invoke(value); }, delay);
    } else if (step == "earned") {
      // The reward needs both a callback and an outcome that grants it; otherwise the step is left
      // out and the others still run.
      if (onEarned && outcome.earnsReward) Post([onEarned](FullScreenAd&) { onEarned(); }, delay);
    } else if (step == "closed") {
      Post([](FullScreenAd& ad) { ad.OnAdFullScreenContentClosed.Invoke(); }, delay);
    }
  }
}

}  // namespace engine
