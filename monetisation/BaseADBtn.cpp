/*
 * Chooses between the owner's action and a rewarded ad for one button. BaseRefreshAD stores the
 * check result and placement and passes the ad's availability to the virtual OnAdStatus, which
 * fixes the mode; a later click acts on that stored mode. Owners hear of both outcomes through
 * mCommonEvent, with false for a plain click and true after an ad.
 */
#include "monetisation/BaseADBtn.h"

#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "monetisation/AdTriggerMgr.h"
#include "monetisation/NoAdMgr.h"
#include "shell/DataMgr.h"

using Pebblekit::CheckStatus;

BaseADBtn::BaseADBtn(engine::Ref<engine::Button> btnMain) : mBtnMain_(std::move(btnMain)) {
  if (engine::Button* button = mBtnMain_.Get()) button->onClick.Add({this, &BaseADBtn::OnNormal});
}

BaseADBtn::~BaseADBtn() {
  // Removes the handler the constructor added, if the button still exists, so that it cannot call
  // a destroyed object.
  if (engine::Button* button = mBtnMain_.Get()) button->onClick.Remove({this, &BaseADBtn::OnNormal});
}

void BaseADBtn::BaseRefreshAD(Pebblekit::CheckResult checkResult, CommonAdType adType, bool forceDisableAD) {
  // Result and placement are stored before OnAdStatus, since it and its overrides read them.
  mCheckResult_ = std::move(checkResult);
  mAdType_ = adType;
  const DataMgr* dataMgr = DataMgr::Instance();
  const bool enableAD = !forceDisableAD && dataMgr && dataMgr->CanShowRewardAD(adType);
  OnAdStatus(enableAD);
}

void BaseADBtn::OnAdStatus(bool enableAD) {
  const CheckStatus status = mCheckResult_.mCheckStatus;
  // Fail_Locked, for instance, never turns to ad mode, so such a button stays uninteractable even
  // with an ad available.
  mADActived_ = enableAD && (status == CheckStatus::Fail_ForceAD || status == CheckStatus::Fail_CoinNotEnough);
  if (engine::Button* button = mBtnMain_.Get()) button->SetInteractable(mADActived_ || mCheckResult_.mSuccess);
}

void BaseADBtn::OnNormal() {
  AdTriggerMgr* trigger = AdTriggerMgr::IsEnabled ? AdTriggerMgr::Instance() : nullptr;
  if (trigger) trigger->IncClickCount();
  DataMgr* dataMgr = DataMgr::Instance();
  if (mADActived_) {
    // The owner's action waits for SuccessAD; this click raises no event itself.
    if (dataMgr) dataMgr->ShowRewardAD(mAdType_, {this, &BaseADBtn::SuccessAD});
  } else if (trigger && trigger->mCanShowAD()) {
    // The click becomes the due interstitial; the owner's action does not run.
    trigger->ResetTrigger();
    if (dataMgr) dataMgr->ShowIntertitialAd();
    // Returning here also skips the LightImpact call below.
    return;
  } else {
    mCommonEvent.Invoke(false);
  }
  if (dataMgr) dataMgr->LightImpact();
}

void BaseADBtn::SuccessAD() {
  engine::Log::Info("SuccessAD adType " + engine::EnumName(mAdType_));
  // Counted before the event, so a listener that refreshes its button sees the new count.
  if (NoAdMgr* noAds = NoAdMgr::IsEnabled ? NoAdMgr::Instance() : nullptr) noAds->IncLimitCount(mAdType_, 1);
  mCommonEvent.Invoke(true);
}

void BaseADBtn::SetShown(const engine::Ref<engine::SceneObject>& part, bool shown) {
  if (engine::SceneObject* object = part.Get()) object->SetActive(shown);
}

void BaseADBtn::SetLabel(const engine::Ref<engine::Text>& label, std::string_view text) {
  if (engine::Text* target = label.Get()) target->SetText(text);
}
