#pragma once
// The request timer of one ad type: staggers requests of different types and backs off after failed
// loads. The back-off doubles from 1 s up to MAX_FAIL_DELAY, so a type that keeps failing is still
// retried at a steady pace and never stops for good.

#include "sdk/ads/RequestType.h"

namespace Kestrel::Bundles::Internal {

class WaitRequest {
 public:
  static constexpr float DELAY_TIME = 1.0f;
  static constexpr float MAX_FAIL_DELAY = 64.0f;

  explicit WaitRequest(RequestType type) : m_requestType(type) {}

  RequestType CurType() const { return m_requestType; }
  int RequestCount() const { return requestCount_; }
  float WaitTime() const { return waitTime; }

  // Every frame, with the scaled frame time.
  void CountDown(float frameDelta);
  void AddDelayTime() { waitTime += DELAY_TIME; }
  // Adds 0 s after the first failure in a row, then 1, 2, 4 ... s up to MAX_FAIL_DELAY.
  void AddFailTime();
  void RemoveFailTime();
  bool IsReadyRequest() const { return waitTime <= 0.0f; }

 private:
  float waitTime = 0.0f;
  int requestCount_ = 0;
  RequestType m_requestType;
};

}  // namespace Kestrel::Bundles::Internal
