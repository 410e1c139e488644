/*
 * Shows achievements as recycled rows and takes the claim from a row's button. UpdateViewsHolder
 * hands a holder the achievement at its item index and Refresh draws the row from it; a click
 * claims that achievement and opens the notice.
 */
#include "features/achievements/AchievementListAdapter.h"

#include "engine/scene/ComponentRegistry.h"
#include "features/FeatureText.h"
#include "features/achievements/AchievementCompleteWindow.h"
#include "features/achievements/AchievementData.h"
#include "framework/util/Util.h"

namespace {
const engine::ComponentRegistrar<AchievementListAdapter> registerAchievementListAdapter;
}  // namespace

void AchievementListItemVH::CollectViews() {
  mItemView = root()->GetComponent<TQArt::AchievementItemArtView>();
  if (mItemView && mItemView->btnComplete) {
    // Added once per copy; the handler reads mData at the click, so it follows the holder to
    // whichever item it shows.
    mItemView->btnComplete->onClick.Add({this, &AchievementListItemVH::OnCompleteClick});
  }
}

void AchievementListItemVH::Refresh() {
  if (!mItemView || !mData) return;
  const RefAchievement& row = mData->mRefAchievement;
  Util::SetText(mItemView->txtReward, FeatureText("Reward: profit +{0}"), Util::PercentStr(row.Profit));
  Util::SetText(mItemView->txtDesc, FeatureText(row.Desc), mData->mCondition());
  Util::SetText(mItemView->txtFill, "{0}/{1}", mData->mCurValue(), mData->mCondition());
  if (engine::Image* fill = mItemView->imgFill.Get()) fill->SetFillLevel(mData->mProgress());
  const AchievementState state = mData->mState();
  if (engine::SceneObject* done = mItemView->imgComplete.Get()) done->SetActive(state == AchievementState::Complete);
  if (engine::Button* button = mItemView->btnComplete.Get()) {
    // Shown before the target is met too, together with the cover below. At 4 of 10 both show; at
    // 10 of 10 the cover goes; after the claim the button goes and the cover returns.
    button->sceneObject().SetActive(state == AchievementState::Doing);
  }
  if (engine::SceneObject* cover = mItemView->unActive.Get()) cover->SetActive(!mData->mCanComplete());
}

void AchievementListItemVH::OnCompleteClick() {
  // Checked here because the button can be active before the achievement is claimable.
  if (!mData || !mData->mCanComplete()) return;
  mData->Complete();
  if (AchievementCompleteWindow* notice = AchievementCompleteWindow::Instance()) notice->ShowComplete(*mData);
}

void AchievementListAdapter::OnFirstFrame() {
  // Made before the base's first frame, because UpdateViewsHolder dereferences Data.
  Data = std::make_unique<engine::ScrollViewItemList<AchievementListItemVM>>(*this);
  ScrollViewListAdapter::OnFirstFrame();
}

void AchievementListAdapter::UpdateViewsHolder(AchievementListItemVH& holder) {
  // Looked up on every update, since the holder may have shown another item; an index outside the
  // list throws.
  holder.mData = (*Data)[static_cast<std::size_t>(holder.itemIndex())].mAchievementData;
  holder.Refresh();
}
