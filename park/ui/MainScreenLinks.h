#pragma once
// What the main screen reads of and opens in the managers and windows that come later (tutorial, park
// upgrade tasks, spin wheel, flying reward, and the free-box, spin, next-park, shop, task, vault and skin
// windows). Until a reader is installed, the default one reads the tutorial, the upgrade tasks, the spin
// wheel and the flying reward when their managers exist (else step 0, no task ready, no free spin and no
// side button); the windows open by their class name when a template for them is registered or shipped
// (the template's own window component, else a plain window).

#include <string_view>

#include "monetisation/RewardTypes.h"

namespace Tidewell {

// The windows the main screen's buttons open, by class name.
namespace MainScreenWindows {
inline constexpr std::string_view FreeBox = "FreeBoxWindow";
inline constexpr std::string_view Spin = "SpinWindow";
inline constexpr std::string_view NextPark = "EnterNewFactoryWindow";
inline constexpr std::string_view Shop = "PurchaseWindow";
inline constexpr std::string_view Upgrade = "UpgradeValsWindow";
inline constexpr std::string_view Vaults = "VaultListWindow";
inline constexpr std::string_view Skins = "SkinWindow";
}  // namespace MainScreenWindows

class IMainScreenLinks {
 public:
  virtual ~IMainScreenLinks() = default;
  // The tutorial step and its trigger (moves the tutorial on from that step, not forced).
  virtual int mCurGuideIndex() const = 0;
  virtual void TriggerGuide(int step) = 0;
  // Whether the current park has a first upgrade task and it can be done.
  virtual bool FirstTaskCanUp() const = 0;
  // Free spins left on the spin wheel.
  virtual int mSpinNum() const = 0;
  // The remaining shown time of a flying-reward side button; 0 when it is not shown.
  virtual float FlyBtnLeftTime(FlyRewardType flyRewardType) const = 0;
  virtual void CloseFlyBtn(FlyRewardType flyRewardType) = 0;
  // The flying-reward window for a kind of reward.
  virtual void OpenFlyReward(FlyRewardType flyRewardType) = 0;
  // One of MainScreenWindows.
  virtual void OpenWindow(std::string_view windowName) = 0;
};

class MainScreenLinks {
 public:
  static IMainScreenLinks& Get();
  // Null puts the neutral links back.
  static void Install(IMainScreenLinks* links);
  static void Reset();
};

}  // namespace Tidewell
