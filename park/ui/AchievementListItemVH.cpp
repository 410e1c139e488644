/*
 * Draws one task row and turns a tap into a purchase or a rewarded ad. CollectViews finds the art
 * view and hooks the button, SetData points the row at a task, and Refresh draws it and works out
 * mOffersAD. The tap handler follows that stored flag, so the button does what was last drawn;
 * both ways end in Apply.
 */
#include "park/ui/AchievementListItemVH.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "framework/util/Util.h"
#include "monetisation/RewardTypes.h"
#include "park/economy/MainTaskMgr.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"

namespace Tidewell {

void AchievementListItemVH::CollectViews() {
  if (engine::SceneObject* row = root()) {
    if (auto* view = row->GetComponent<TQArt::NibUpgradeValsItemArtView>()) mArtView = *view;
  }
  TQArt::NibUpgradeValsItemArtView* view = mArtView.Get();
  if (!view) {
    engine::Log::Error("AchievementListItemVH: the row template has no NibUpgradeValsItemArtView");
    return;
  }
  if (engine::Button* button = view->btnFreeUpgrade.Get()) {
    button->onClick.Add({this, &AchievementListItemVH::OnBtnUpgrade});
  }
}

void AchievementListItemVH::SetData(MainTaskInfo& task) {
  mData = &task;
  Refresh();
}

void AchievementListItemVH::Refresh() {
  TQArt::NibUpgradeValsItemArtView* view = mArtView.Get();
  if (!view || !mData) return;
  const RefTask& row = mData->mRefTaskItem();
  if (engine::Text* title = view->mTxtTitle.Get()) title->SetText(engine::Localization::GetTranslation(row.Title));
  if (engine::Text* desc = view->mTxtDesc.Get()) {
    // The translated description is a format string, and row.Val is its argument.
    desc->SetText(engine::Culture::Format(engine::Localization::GetTranslation(row.Desc), row.Val));
  }
  if (engine::Image* icon = view->mInfoIcon.Get()) {
    const GameLaunch* launch = GameLaunch::Instance();
    icon->SetSprite(launch ? launch->SpriteOfTaskType(row.TaskType) : nullptr);
  }
  const Pebblekit::CheckResult canUp = mData->CanUp();
  const MainTaskMgr* tasks = MainTaskMgr::Instance();
  const DataMgr* dataMgr = DataMgr::Instance();
  // An ad is offered only if the check failed on coins, this is the first unfinished task and an
  // ad can be shown. A later task that is short of coins therefore gets no ad mark, and its button
  // is disabled.
  mOffersAD = canUp.mCheckStatus == Pebblekit::CheckStatus::Fail_CoinNotEnough && tasks &&
              tasks->IsFirstUnfinishedTask(row.FacID, row.Index) && dataMgr &&
              dataMgr->CanShowRewardAD(CommonAdType::CommonAD_MissionSkip);
  if (engine::Button* button = view->btnFreeUpgrade.Get()) button->SetInteractable(canUp.mSuccess || mOffersAD);
  if (engine::SceneObject* adMark = view->mGOAD.Get()) adMark->SetActive(mOffersAD);
  if (engine::Text* cost = view->mTxtCost.Get()) {
    cost->SetText(Util::ShortStr(static_cast<double>(row.Cost), false, false));
  }
}

void AchievementListItemVH::OnBtnUpgrade() {
  if (!mOffersAD) {
    OnUpgrade(false);
    return;
  }
  // The row may show another task by the time the ad pays, so the reward goes to the task tapped.
  MainTaskInfo* task = mData;
  if (DataMgr* dataMgr = DataMgr::Instance()) {
    // The callback captures the task pointer and not the row's mData, so the task object must
    // still exist when the ad pays.
    dataMgr->ShowRewardAD(CommonAdType::CommonAD_MissionSkip, {*this, [task] { Apply(*task, true); }});
  }
}

void AchievementListItemVH::OnUpgrade(bool isAD) {
  if (mData) Apply(*mData, isAD);
}

void AchievementListItemVH::Apply(MainTaskInfo& task, bool isAD) {
  engine::Log::Info(engine::Culture::Format("OnAction taskIndex:{0}", task.mRefTaskItem().Index));
  if (isAD) {
    // A paid ad stands in for the cost, so this path skips DoAction and runs the success step
    // directly.
    task.OnSuccessAction();
  } else {
    task.DoAction();
  }
}

}  // namespace Tidewell
