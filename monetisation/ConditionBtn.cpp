/*
 * Draws a reward button on top of the base button's mode logic. RefreshAD stores the reward and
 * its currency, and the base then calls back into OnAdStatus, which sets the icon, visibility,
 * amount and ad part.
 */
#include "monetisation/ConditionBtn.h"

#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"

using Pebblekit::CheckStatus;

ConditionBtn::ConditionBtn(TQArt::ConditionBtnArtView& artView) : BaseADBtn(artView.btnMain), mArtView(&artView) {}

void ConditionBtn::RefreshAD(Pebblekit::CheckResult checkResult, CommonAdType adType, bool forceDisableAD,
                             RewardType rewardType, double reward) {
  // Stored ahead of BaseRefreshAD, because the OnAdStatus it triggers reads both values.
  mRewardType_ = rewardType;
  mReward_ = reward;
  BaseRefreshAD(std::move(checkResult), adType, forceDisableAD);
}

void ConditionBtn::OnAdStatus(bool enableAD) {
  BaseADBtn::OnAdStatus(enableAD);
  TQArt::ConditionBtnArtView* view = mArtView.Get();
  if (!view) return;
  if (engine::Image* icon = view->imgRewardType.Get()) {
    const DataMgr* dataMgr = DataMgr::Instance();
    if (dataMgr) icon->SetSprite(mRewardType_ == RewardType::Diamond ? dataMgr->Sprite_Diamond() : dataMgr->Sprite_Coin());
  }
  if (mCheckResult().mCheckStatus == CheckStatus::Fail_Locked) {
    // A locked button is hidden whole, so its amount and ad part keep their old state until a
    // later refresh.
    view->sceneObject().SetActive(false);
    return;
  }
  view->sceneObject().SetActive(true);
  SetLabel(view->txtReward, FrameworkUtil::ShortStr(mReward_));
  SetShown(view->goADInfo, mADActived());
}

engine::SceneObject* ConditionBtn::ArtObject() const {
  const TQArt::ConditionBtnArtView* view = mArtView.Get();
  // Null once the art view is gone, so callers must check.
  return view ? &view->sceneObject() : nullptr;
}
