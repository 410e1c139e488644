#pragma once
// A 5-second throttle of one ad type's not-loaded telemetry.

#include "sdk/ads/RequestType.h"

namespace Kestrel {

class WaitLogEvent {
 public:
  static constexpr float DELAY_TIME = 5.0f;

  explicit WaitLogEvent(Bundles::Internal::RequestType type) : m_requestType(type) {}

  Bundles::Internal::RequestType CurType() const { return m_requestType; }
  // Every frame, with the scaled frame time.
  void CountDown(float frameDelta) {
    if (waitTime > 0.0f) waitTime -= frameDelta;
  }
  void AddDelayTime() { waitTime += DELAY_TIME; }
  bool IsReadyLogEvent() const { return waitTime <= 0.0f; }
  void RemoveTime() { waitTime = 0.0f; }

 private:
  float waitTime = 0.0f;
  Bundles::Internal::RequestType m_requestType;
};

}  // namespace Kestrel
