#pragma once
// The consent gate: runs the ad network's consent flow and starts the bundle's ad layer exactly once,
// whatever the outcome and whatever order the answers arrive in.

#include <functional>
#include <optional>
#include <string>

#include "sdk/bootstrap/Singleton.h"

namespace Kestrel::Bundles::Internal::GDPR {

class ConsentMgr : public Singleton<ConsentMgr> {
 public:
  using AdLayerStart = std::function<void()>;

  // What starting the ad layer runs (the ad facade's Init); set before Init.
  void SetAdLayerStart(AdLayerStart start) { adLayerStart_ = std::move(start); }

  void Init();
  // The stored consent status is obtained or not required.
  bool CanRequestAds() const;
  bool IsAdLayerStarted() const { return _isInitialized.has_value(); }

 private:
  // Today's UTC date is on or after 14 January 2024.
  static bool IsShowTime();
  static void GatherConsent();
  static void Complete(const std::optional<std::string>& error);
  void StartAdLayer();

  std::optional<bool> _isInitialized;
  AdLayerStart adLayerStart_;
};

}  // namespace Kestrel::Bundles::Internal::GDPR
