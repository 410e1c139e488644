/*
 * Drives the panel of a locked block: the cost, the button and the tutorial finger are read afresh
 * on each Refresh, and a tap goes through OnUnlock to the block's model. SetData supplies the
 * block; until then Refresh leaves the panel as it is. The view and the block are looked up
 * through their Refs at each use.
 */
#include "park/scene/LockedUI.h"

#include "engine/core/Log.h"
#include "park/model/ProducerBlockInfo.h"
#include "park/scene/ProducerBlock.h"
#include "park/scene/SceneLook.h"
#include "shell/FrameworkUtil.h"

namespace Tidewell {

LockedUI::LockedUI(NibBlockLockArtView& artView) : mNibBlockLockArtView(&artView) {
  if (engine::Button* button = artView.mUnlockedBtn.Get()) button->onClick.Add({this, &LockedUI::OnUnlock});
  // No block is set yet, so this deactivates the panel without a RefreshHint.
  Hide();
}

LockedUI::~LockedUI() {
  if (NibBlockLockArtView* artView = mNibBlockLockArtView.Get()) {
    if (engine::Button* button = artView->mUnlockedBtn.Get()) button->onClick.Remove({this, &LockedUI::OnUnlock});
  }
}

void LockedUI::SetData(ProducerBlock& block) {
  mProducerBlock_ = &block;
  Refresh();
}

void LockedUI::Refresh() {
  NibBlockLockArtView* artView = mNibBlockLockArtView.Get();
  ProducerBlock* block = mProducerBlock_.Get();
  ProducerBlockInfo* info = block ? block->mProducerBlockInfo() : nullptr;
  if (!artView || !info) return;
  if (engine::Text* cost = artView->mTxtUnlockedCost.Get()) cost->SetText(FrameworkUtil::ShortStr(info->UnlockCost()));
  if (engine::Button* button = artView->mUnlockedBtn.Get()) button->SetInteractable(info->CanUnlock().mSuccess);
  SetShown(artView->mFinger, IsGuideStep(GuideType::UnlockBlock));
}

void LockedUI::Show() {
  if (mIsShow) {
    engine::Log::Warning("LockedUI Show Again");
    return;
  }
  NibBlockLockArtView* artView = mNibBlockLockArtView.Get();
  if (!artView) return;
  artView->sceneObject().SetActive(true);
  // Set only once the view is found, so a Show without a view can be repeated.
  mIsShow = true;
  FaceCamera(artView->sceneObject());
  Refresh();
}

void LockedUI::Hide() {
  if (NibBlockLockArtView* artView = mNibBlockLockArtView.Get()) artView->sceneObject().SetActive(false);
  // Cleared first: mIsShow is already false when the block's RefreshHint runs.
  mIsShow = false;
  if (ProducerBlock* block = mProducerBlock_.Get()) block->RefreshHint();
}

void LockedUI::OnUnlock() {
  // The tutorial step is triggered before the unlock, which is asked for whether or not the step
  // was waiting.
  if (IsGuideStep(GuideType::UnlockBlock)) {
    if (NibBlockLockArtView* artView = mNibBlockLockArtView.Get()) SetShown(artView->mFinger, false);
    TriggerGuideStep(GuideType::UnlockBlock);
  }
  if (ProducerBlock* block = mProducerBlock_.Get()) {
    if (ProducerBlockInfo* info = block->mProducerBlockInfo()) info->Unlock();
  }
}

}  // namespace Tidewell
