/*
 * Shows mission slots as list rows and turns a click on a row's button into a claim. The adapter
 * hands a slot to SetData, which notes its fill count and draws it through Refresh.
 * OnCompleteClick checks that count before it lets the manager complete the mission.
 * RemoveMissionItem slides the background out and sets a flag, which makes the next SetData slide
 * it back in from the opposite side.
 */
#include "features/missions/MissionListAdapter.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "features/FeatureText.h"
#include "features/missions/MissionMgr.h"
#include "framework/events/EventManager.h"
#include "monetisation/NoAdMgr.h"
#include "park/CurrencyType.h"
#include "framework/util/Util.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"

namespace {
const engine::ComponentRegistrar<MissionListAdapter> registerMissionListAdapter;

constexpr int kFlyIcons = 20;
}  // namespace

void MissionListItemVH::CollectViews() {
  mArtView = root()->GetComponent<TQArt::MissionItemArtView>();
  // Without a button in the art, btnComplete stays null; Refresh and OnCompleteClick allow for
  // that.
  if (!mArtView || !mArtView->btnComplete) return;
  btnComplete = std::make_unique<ConditionBtn>(*mArtView->btnComplete);
  btnComplete->mCommonEvent.Add({this, &MissionListItemVH::OnCompleteClick});
}

void MissionListItemVH::SetData(MissionInfo* info) {
  if (engine::UiRect* bg = mArtView ? mArtView->bg.Get() : nullptr) {
    // The flag serves for one bind only. An ordinary bind puts the background straight to 0, since
    // a reused row may still be shifted.
    if (refreshX) {
      refreshX = false;
      bg->sceneObject().SetLocalPosition({-offsetBgX, 0.0f, 0.0f});
      tweener = engine::Tweens::LocalMoveX(bg->sceneObject(), 0.0f, kSlideSecs).WhenDone([this] { tweener.Reset(); });
    } else {
      bg->sceneObject().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
  }
  missionInfo = info;
  shownFill_ = info ? info->mFillCount : 0;
  Refresh();
  // A slot of type Null holds no mission, so its row is hidden.
  if (engine::SceneObject* row = root()) row->SetActive(info && info->mMissionType() != MissionType::Null);
}

void MissionListItemVH::Refresh() {
  if (!mArtView || !missionInfo) return;
  MissionInfo& info = *missionInfo;
  const double target = info.mKeyTarget.Val();
  const std::string shortTarget = FrameworkUtil::ShortStr(target);
  Util::SetText(mArtView->txtDesc, FeatureText(info.mKeyDesc.Val()), shortTarget);
  if (engine::Image* fill = mArtView->imgFill.Get()) fill->SetFillLevel(info.mProgress());
  if (mArtView->txtProfress) {
    Util::SetText(mArtView->txtProfress, "{0}/{1}", FrameworkUtil::ShortStr(info.mKeyData.Val()), shortTarget);
  }
  // Without an enabled, existing manager there are no settings to ask, and the button is drawn as
  // if ads were switched off.
  const bool noAds = !MissionMgr::IsEnabled || !MissionMgr::Instance() || !MissionMgr::Instance()->mMissionCfg.mUserAD;
  if (btnComplete) {
    btnComplete->RefreshAD(info.CanComplete(), CommonAdType::CommonAD_MissionSkip, noAds, info.mKeyRewardType.Val(),
                           info.mKeyReward.Val());
  }
}

void MissionListItemVH::ClearData() {
  if (engine::SceneObject* row = root()) row->SetActive(false);
}

void MissionListItemVH::OnCompleteClick(bool isAD) {
  MissionMgr* mgr = MissionMgr::IsEnabled ? MissionMgr::Instance() : nullptr;
  // The slot may have been refilled since the row was bound: bound at fill 3 with the slot now at
  // 4, the click is dropped. Completion is tested again because the button may show an older
  // state.
  if (!mgr || !missionInfo || missionInfo->mFillCount != shownFill_ || !missionInfo->CanComplete().mSuccess) return;
  // Type and position are read before OnCompleteMission, so the flying icons belong to the mission
  // being claimed. Types other than the two below send no icons.
  const RewardType rewardType = missionInfo->mKeyRewardType.Val();
  const engine::Vec3 from = btnComplete && btnComplete->ArtObject() ? btnComplete->ArtObject()->position() : engine::Vec3{};
  if (rewardType == RewardType::TimeWarp) {
    Pebblekit::EventManager::Broadcast(LGCoinFly(Tidewell::CurrencyType::Coin, from, kFlyIcons));
  } else if (rewardType == RewardType::Diamond) {
    Pebblekit::EventManager::Broadcast(LGCoinFly(Tidewell::CurrencyType::Diamond, from, kFlyIcons));
  }
  mgr->OnCompleteMission(*missionInfo);
  // A claim made without an ad leaves this count unchanged.
  if (isAD && NoAdMgr::IsEnabled) {
    if (NoAdMgr* noAds = NoAdMgr::Instance()) noAds->IncLimitCount(CommonAdType::CommonAD_MissionSkip, 1);
  }
}

void MissionListItemVH::RemoveMissionItem(std::function<void()> onRemove) {
  refreshX = true;
  // Stops a slide still under way, so that two tweens do not move the same background.
  tweener.Kill();
  engine::UiRect* bg = mArtView ? mArtView->bg.Get() : nullptr;
  if (!bg) {
    // With nothing to slide, the callback runs at once and the caller's next step still happens.
    if (onRemove) onRemove();
    return;
  }
  tweener = engine::Tweens::LocalMoveX(bg->sceneObject(), offsetBgX, kSlideSecs).WhenDone([this, onRemove] {
    // Reset comes before onRemove, because the callback may bind the row again and store a new
    // tween here, which a later Reset would drop.
    tweener.Reset();
    if (onRemove) onRemove();
  });
}

void MissionListAdapter::OnFirstFrame() {
  // Made before the base call, so that code run by it already finds the list.
  Data = std::make_unique<engine::ScrollViewItemList<MissionListItemVM>>(*this);
  ScrollViewListAdapter::OnFirstFrame();
}

void MissionListAdapter::UpdateViewsHolder(MissionListItemVH& holder) {
  holder.SetData((*Data)[static_cast<std::size_t>(holder.itemIndex())].mMissionInfo);
}
