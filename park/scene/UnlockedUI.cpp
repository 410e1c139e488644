/*
 * Shows the model of an unlocked block on its level panel and turns the panel's two buttons into
 * level-ups. Show activates the panel, fills it through Refresh and starts listening for loaded
 * ads; Hide reverses this and has the block reconsider its hint. Model values are read through the
 * block at each refresh and not kept here. Block and art record are held by references that can
 * come up empty, so the methods check them before use.
 */
#include "park/scene/UnlockedUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ProducerBlockInfo.h"
#include "park/scene/ProducerBlock.h"
#include "park/scene/SceneLook.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/AdEvents.h"
#include "shell/events/MoneyEvents.h"
#include "ui/window/UIRootTwoD.h"

namespace Tidewell {
namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* target = label.Get()) target->SetText(text);
}

}  // namespace

// The buttons stay bound for the panel's whole life, unlike the ad listener, which comes and goes
// with Show and Hide.
UnlockedUI::UnlockedUI(NibBlockUnlockArtView& artView) : mNibBlockUnlockArtView(&artView) {
  if (engine::Button* button = artView.mUpgrade.Get()) button->onClick.Add({this, &UnlockedUI::OnUpgrade});
  if (engine::Button* button = artView.mBtnAd.Get()) button->onClick.Add({this, &UnlockedUI::OnAdUpgrade});
}

UnlockedUI::~UnlockedUI() {
  // Comes before the early return, because the listener has to go even when the art record no
  // longer exists.
  Pebblekit::EventManager::RemoveListener(this, &UnlockedUI::OnRVloaded);
  NibBlockUnlockArtView* artView = mNibBlockUnlockArtView.Get();
  if (!artView) return;
  // The art record is not owned by this panel and may outlive it; a button left bound would call
  // into a destroyed object.
  if (engine::Button* button = artView->mUpgrade.Get()) button->onClick.Remove({this, &UnlockedUI::OnUpgrade});
  if (engine::Button* button = artView->mBtnAd.Get()) button->onClick.Remove({this, &UnlockedUI::OnAdUpgrade});
}

void UnlockedUI::SetData(ProducerBlock& block) {
  mProducerBlock_ = &block;
  Refresh();
}

void UnlockedUI::Refresh() {
  RefreshViews();
  RefreshCanUpMainLV();
  RefreshUpgradeAD();
  if (NibBlockUnlockArtView* artView = mNibBlockUnlockArtView.Get()) {
    SetShown(artView->mFinger, IsGuideStep(GuideType::UpgradeProducer));
  }
}

void UnlockedUI::RefreshViews() {
  NibBlockUnlockArtView* artView = mNibBlockUnlockArtView.Get();
  ProducerBlock* block = mProducerBlock_.Get();
  ProducerBlockInfo* info = block ? block->mProducerBlockInfo() : nullptr;
  if (!artView || !info) return;
  SetLabel(artView->mTxtLevel, "Level " + std::to_string(info->mLevel()));
  SetLabel(artView->mTxtName, info->mProducterName());
  SetLabel(artView->mTxtUnitPrice, Util::ShortStr(info->UnitPrice(), true, false));
  SetLabel(artView->mTxtTime, Util::ShortStr(info->ProduceSecs(), false, false) + "s");
  if (engine::Image* progress = artView->mImgStarProgress.Get()) {
    progress->SetFillLevel(info->mStarProgress());
    SetStarLevel(info->mStarLevel(), info->mFacMaxStarLevel());
  }
}

// Both numbers are capped at the slots there are. With five slots, level 2 and maxLevel 3, all
// five are switched off, slots 0 to 2 come back with their first child hidden, and then the first
// child of slots 0 and 1 is shown as the filled star.
void UnlockedUI::SetStarLevel(int level, int maxLevel) {
  NibBlockUnlockArtView* artView = mNibBlockUnlockArtView.Get();
  engine::SceneObject* stars = artView ? artView->mStarLevel.Get() : nullptr;
  if (!stars) return;
  const int count = static_cast<int>(stars->childCount());
  for (int i = 0; i < count; ++i) stars->GetChild(static_cast<std::size_t>(i)).SetActive(false);
  for (int i = 0; i < std::min(maxLevel, count); ++i) {
    engine::SceneObject& slot = stars->GetChild(static_cast<std::size_t>(i));
    slot.SetActive(true);
    if (slot.childCount() > 0) slot.GetChild(0).SetActive(false);
  }
  for (int i = 0; i < std::min(level, count); ++i) {
    engine::SceneObject& slot = stars->GetChild(static_cast<std::size_t>(i));
    if (slot.childCount() > 0) slot.GetChild(0).SetActive(true);
  }
}

void UnlockedUI::RefreshCanUpMainLV() {
  NibBlockUnlockArtView* artView = mNibBlockUnlockArtView.Get();
  ProducerBlock* block = mProducerBlock_.Get();
  ProducerBlockInfo* info = block ? block->mProducerBlockInfo() : nullptr;
  if (!artView || !info) return;
  const Pebblekit::CheckResult check = info->CanUpMainLV();
  if (engine::Button* button = artView->mUpgrade.Get()) button->SetInteractable(check.mSuccess);
  // Only the failure at the maximum level replaces the cost with MAX; after another failure the
  // button is disabled but the cost stays readable.
  const bool max = !check.mSuccess && check.mCheckStatus == Pebblekit::CheckStatus::Fail_MAX;
  SetLabel(artView->mTxtUpgradeCost, max ? std::string("MAX") : FrameworkUtil::ShortStr(info->UpMainLVCost()));
}

void UnlockedUI::RefreshUpgradeAD() {
  NibBlockUnlockArtView* artView = mNibBlockUnlockArtView.Get();
  ProducerBlock* block = mProducerBlock_.Get();
  ProducerBlockInfo* info = block ? block->mProducerBlockInfo() : nullptr;
  if (!artView || !info) return;
  const DataMgr* dataMgr = DataMgr::Instance();
  engine::Button* adButton = artView->mBtnAd.Get();
  // A missing DataMgr counts as no ad ready, which hides the button and leaves the counter label
  // untouched.
  const bool adReady = dataMgr && dataMgr->mEnableAD && dataMgr->IsRewardADReady();
  if (!adReady) {
    if (adButton) adButton->sceneObject().SetActive(false);
    return;
  }
  const int left = info->mFactoryInfo().mUpgradeADNum();
  SetLabel(artView->mTxtAdLeft, engine::Culture::Format("{0}/{1}", left, FactoryInfo::kUpgradeADNum));
  // The button needs both a level still to gain and an ad use left: at the maximum level it stays
  // hidden even with uses remaining.
  if (adButton) adButton->sceneObject().SetActive(!info->mIsMaxLevel() && left > 0);
}

void UnlockedUI::Show() {
  // The early return also keeps the ad listener from being added a second time.
  if (mIsShow) {
    engine::Log::Warning("LockedUI Show Again");
    return;
  }
  NibBlockUnlockArtView* artView = mNibBlockUnlockArtView.Get();
  if (!artView) return;
  mIsShow = true;
  artView->sceneObject().SetActive(true);
  FaceCamera(artView->sceneObject());
  Refresh();
  Pebblekit::EventManager::AddListener(this, &UnlockedUI::OnRVloaded);
}

// Also runs on a panel that is not shown, for instance when the block gets its data. The hint
// refresh reads the block's mIsUIShow and not this panel's mIsShow, so a caller closing the panel
// clears the block's flag first, as HideUI does.
void UnlockedUI::Hide() {
  if (NibBlockUnlockArtView* artView = mNibBlockUnlockArtView.Get()) artView->sceneObject().SetActive(false);
  mIsShow = false;
  if (ProducerBlock* block = mProducerBlock_.Get()) block->RefreshHint();
  Pebblekit::EventManager::RemoveListener(this, &UnlockedUI::OnRVloaded);
}

void UnlockedUI::OnRVloaded(const LGRVLoadSucceed&) { RefreshUpgradeAD(); }

void UnlockedUI::OnUpgrade() {
  ProducerBlock* block = mProducerBlock_.Get();
  ProducerBlockInfo* info = block ? block->mProducerBlockInfo() : nullptr;
  if (!info) return;
  // UpMainLV returns the number of diamonds to fly; a count of zero or less sends no event.
  FlyDiamonds(info->UpMainLV());
  if (IsGuideStep(GuideType::UpgradeProducer)) {
    if (NibBlockUnlockArtView* artView = mNibBlockUnlockArtView.Get()) SetShown(artView->mFinger, false);
    TriggerGuideStep(GuideType::UpgradeProducer);
  }
}

void UnlockedUI::OnAdUpgrade() {
  DataMgr* dataMgr = DataMgr::Instance();
  if (!dataMgr) return;
  // The reward may come after the park was rebuilt: the block's liveness guards this panel.
  engine::Ref<ProducerBlock> block = mProducerBlock_;
  // The block owns this panel, so the captured reference has to be checked before anything is
  // reached through the captured this pointer.
  dataMgr->ShowRewardAD(CommonAdType::CommonAD_UpgradeAttr, [this, block] {
    if (block.Get()) OnAdRewarded();
  });
}

void UnlockedUI::OnAdRewarded() {
  ProducerBlock* block = mProducerBlock_.Get();
  ProducerBlockInfo* info = block ? block->mProducerBlockInfo() : nullptr;
  if (!info) return;
  FactoryInfo& park = info->mFactoryInfo();
  // One granted ad costs one use, however many levels it gives.
  park.SetUpgradeADNum(park.mUpgradeADNum() - 1);
  // The maximum is tested before each level: a block two levels below it gets 2 levels and not 5.
  // Each level sends its own flight of diamonds.
  for (int i = 0; i < kAdUpgradeLevels && !info->mIsMaxLevel(); ++i) FlyDiamonds(info->OnUpMainLV());
  // Needed after the loop, as both the level values and the number of ad uses left have changed.
  Refresh();
}

void UnlockedUI::FlyDiamonds(int count) const {
  if (count <= 0) return;
  const NibBlockUnlockArtView* artView = mNibBlockUnlockArtView.Get();
  const engine::Button* button = artView ? artView->mUpgrade.Get() : nullptr;
  const UIRootTwoD* uiRoot = UIRootTwoD::Instance();
  // The button's position in the scene is converted for the UI, where the flight is drawn. Without
  // a button or UI root the event still goes out, with a default Vec3 as its start.
  const engine::Vec3 from = button && uiRoot ? uiRoot->World2UIWorld(button->sceneObject().position())
                                             : engine::Vec3{};
  Pebblekit::EventManager::Broadcast(LGCoinFly(CurrencyType::Diamond, from, count));
}

}  // namespace Tidewell
