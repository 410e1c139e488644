/*
 * Adds up frames and time until the interval is full, then publishes both averages together and
 * starts again from zero. Readers of the published values therefore see the last finished
 * interval, while the GetInterval methods read the running one.
 */
#include "sdk/bootstrap/FrameRateCounter.h"

#include <cmath>

#include "engine/core/Culture.h"

namespace Kestrel::Bundles::Internal {
namespace {

// The default rounding mode breaks ties to even.
float RoundTwoDecimals(float value) { return static_cast<float>(std::nearbyint(value * 100.0) / 100.0); }

}  // namespace

bool FrameRateCounter::Tick(float realFrameDelta) {
  ++intervalFrameCount_;
  elapsedIntervalTime_ += realFrameDelta;
  if (elapsedIntervalTime_ < updateInterval_) return false;
  // Both averages must be taken before the sums are cleared: 30 frames in 0.5 s give 60 and 16.67
  // ms.
  fps_ = RoundTwoDecimals(GetIntervalFPS());
  frameMS_ = RoundTwoDecimals(GetIntervalFrameMS());
  intervalFrameCount_ = 0;
  elapsedIntervalTime_ = 0.0f;
  return true;
}

float FrameRateCounter::GetIntervalFPS() const {
  // The negated test also catches a NaN time, not only zero or less.
  if (intervalFrameCount_ == 0 || !(elapsedIntervalTime_ > 0.0f)) return 0.0f;
  return static_cast<float>(intervalFrameCount_) / elapsedIntervalTime_;
}

float FrameRateCounter::GetIntervalFrameMS() const {
  if (intervalFrameCount_ == 0) return 0.0f;
  return elapsedIntervalTime_ * 1000.0f / static_cast<float>(intervalFrameCount_);
}

std::string FrameRateCounter::Text() const {
  return engine::Culture::Format("FPS: {0:.00} ({1:.00} ms)", fps_, frameMS_);
}

}  // namespace Kestrel::Bundles::Internal
