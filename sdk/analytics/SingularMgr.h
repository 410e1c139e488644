#pragma once
// Starts the attribution service, sets its "app version", sends it named events and turns every paid
// ad impression of the ad wrapper into an ad-revenue record.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/services/AdNetworkTypes.h"
#include "sdk/bootstrap/Singleton.h"
#include "sdk/settings/EventPart.h"

namespace engine {
class InterstitialSlot;
class RewardedSlot;
class BannerSlot;
}  // namespace engine

namespace Kestrel::Bundles::Internal::Analytics {

class SingularMgr : public Singleton<SingularMgr>, public engine::Trackable {
 public:
  static constexpr std::string_view AD_PLATFORM = "Admob";

  void Init();
  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, const EventProperties& attributes);

  void OnInterPaidEvent(engine::PaidImpression value, std::shared_ptr<engine::InterstitialSlot> ad);
  void OnRewardPaidEvent(engine::PaidImpression value, std::shared_ptr<engine::RewardedSlot> ad);
  void OnBannerPaidEvent(engine::PaidImpression value, std::shared_ptr<engine::BannerSlot> ad);
  static void HandleAdPaidEvent(std::string_view networkName, const engine::PaidImpression& value);
  // Revenue in currency units from micro-units, in single precision.
  static double RevenueOf(const engine::PaidImpression& value);

  void Clear() {}
  void InitMsg() {}
  void ClearMsg() {}

 private:
  static void HandleResponse(const std::optional<engine::FillSource>& info, const engine::PaidImpression& value);
};

}  // namespace Kestrel::Bundles::Internal::Analytics
