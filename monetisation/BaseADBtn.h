#pragma once
// A button that runs its owner's action, or, when the action lacks coins (or is meant to be paid by ad),
// offers a rewarded ad and runs the action as its reward. The owner hands it the check result of the
// action and a placement; the button decides its mode and interactivity and raises mCommonEvent for every
// accepted click, with isAD true when an ad paid for it. A plain object built by the owning view.

#include "engine/core/Delegate.h"
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/check/CheckResult.h"
#include "monetisation/RewardTypes.h"

class BaseADBtn : public engine::Trackable {
 public:
  explicit BaseADBtn(engine::Ref<engine::Button> btnMain);
  virtual ~BaseADBtn();
  BaseADBtn(const BaseADBtn&) = delete;
  BaseADBtn& operator=(const BaseADBtn&) = delete;

  // Stores the result and the placement; ads are possible unless forced off and while the gateway can
  // show the placement's rewarded ad.
  void BaseRefreshAD(Pebblekit::CheckResult checkResult, CommonAdType adType, bool forceDisableAD);
  // Ad mode with ads possible and a result of Fail_ForceAD or Fail_CoinNotEnough; interactable in ad mode,
  // else only on a success.
  virtual void OnAdStatus(bool enableAD);

  // The click: a rewarded ad in ad mode, else the owner's action (or a due interstitial instead).
  void OnNormal();
  // The reward of the ad: counted for the day, then the owner's action.
  void SuccessAD();

  bool mADActived() const { return mADActived_; }
  CommonAdType mAdType() const { return mAdType_; }
  const Pebblekit::CheckResult& mCheckResult() const { return mCheckResult_; }
  const engine::Ref<engine::Button>& mBtnMain() const { return mBtnMain_; }

  engine::Event<bool> mCommonEvent;

 protected:
  // Shows or hides a part of the art record, when the template has it.
  static void SetShown(const engine::Ref<engine::SceneObject>& part, bool shown);
  static void SetLabel(const engine::Ref<engine::Text>& label, std::string_view text);

 private:
  engine::Ref<engine::Button> mBtnMain_;
  CommonAdType mAdType_ = CommonAdType::CommonAD_Default;
  Pebblekit::CheckResult mCheckResult_;
  bool mADActived_ = false;
};
