/*
 * Counts one ad type's wait down and grows it after failed loads.
 */
#include "sdk/ads/WaitRequest.h"

#include <cmath>
#include <limits>

namespace Kestrel::Bundles::Internal {

void WaitRequest::CountDown(float frameDelta) {
  if (waitTime > 0.0f) waitTime -= frameDelta;
}

void WaitRequest::AddFailTime() {
  if (requestCount_ > 0) {
    // A count of 7 gives 64 s and 8 gives 128 s, cut to 64. Very large counts give infinity, which
    // is cut the same way.
    const float step = std::ldexp(1.0f, requestCount_ - 1);
    waitTime += step < MAX_FAIL_DELAY ? step : MAX_FAIL_DELAY;
  }
  if (requestCount_ < std::numeric_limits<int>::max()) ++requestCount_;
}

void WaitRequest::RemoveFailTime() {
  waitTime = 0.0f;
  requestCount_ = 0;
}

}  // namespace Kestrel::Bundles::Internal
