#pragma once
// Where SDKBundle hands its telemetry: the analytics manager's entries. Installed once at start-up;
// until then events are dropped.

#include <span>
#include <string_view>

#include "sdk/settings/EventPart.h"

namespace Kestrel {

class BundleTelemetry {
 public:
  virtual ~BundleTelemetry() = default;
  // Design event eventName + ":" + each part.
  virtual void TrackCustomEvent(std::string_view eventName, std::span<const EventPart> parts) = 0;
  // Properties may be null in the four below.
  virtual void TrackCustomEvent(std::string_view eventName, const EventProperties* properties) = 0;
  virtual void TrackFaceBookCustomEvent(std::string_view eventName, const EventProperties* properties) = 0;
  virtual void TrackFirebaseCustomEvent(std::string_view eventName, const EventProperties* properties) = 0;
  virtual void TrackSingularCustomEvent(std::string_view eventName, const EventProperties* properties) = 0;
};

}  // namespace Kestrel
