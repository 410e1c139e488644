/*
 * Ties one attraction block to its model and decides which of its looks, hints and panels can be
 * seen. SetData puts everything into a starting state, after which the Refresh methods work out
 * the visible parts from the model's unlock and level-up checks. A tap serves the tutorial first
 * and then toggles the panel that fits the unlock state. mIsUIShow covers both panels and also
 * holds back the upgrade hint, so it has to be up to date before a hint is refreshed.
 */
#include "park/scene/ProducerBlock.h"

#include "framework/util/Util.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ProducerBlockInfo.h"
#include "park/model/ProducerInfo.h"
#include "park/scene/Factory.h"
#include "park/scene/SceneLook.h"

namespace Tidewell {

void ProducerBlock::BindFields(engine::TemplateFields& fields) {
  fields("mProducerType", mProducerType);
  fields("mLocked", mLocked);
  fields("mUnlockedHint", mUnlockedHint);
  fields("mNibBlockLockArtView", mNibBlockLockArtView);
  fields("mUnlocked", mUnlocked);
  fields("mNibBlockUnlockArtView", mNibBlockUnlockArtView);
  fields("mUnlockVfx", mUnlockVfx);
  fields("mUpgradeVfx", mUpgradeVfx);
  fields("mUpgradeHint", mUpgradeHint);
  fields("mProducersContainer", mProducersContainer);
  fields("mReadyWalkUpPoint", mReadyWalkUpPoint);
  fields("mLandingPoint", mLandingPoint);
  fields("mLandingPoint2", mLandingPoint2);
  fields("mLandingPoint3", mLandingPoint3);
  fields("mExitBlockPoint", mExitBlockPoint);
  fields("mCustomerWaitPoints", mCustomerWaitPoints);
  fields("mFinger", mFinger);
}

// A template without one of the art records gets no panel of that kind, which is why the panel
// pointers are checked wherever they are used.
void ProducerBlock::OnInit() {
  if (NibBlockLockArtView* artView = mNibBlockLockArtView.Get()) mLockedUI_ = std::make_unique<LockedUI>(*artView);
  if (NibBlockUnlockArtView* artView = mNibBlockUnlockArtView.Get()) {
    mUnlockedUI_ = std::make_unique<UnlockedUI>(*artView);
  }
}

void ProducerBlock::SetData(Factory& factory) {
  CallInit();
  mFactory_ = &factory;
  FactoryInfo* park = factory.mFacInfo();
  mProducerBlockInfo_ = park ? park->BlockOfType(mProducerType) : nullptr;
  // Child 1 is the second seat's slot and its first child the seat itself; a container with a
  // single slot, or with an empty second one, is left alone.
  if (engine::SceneObject* container = mProducersContainer.Get();
      container && container->childCount() > 1 && container->GetChild(1).childCount() > 0) {
    container->GetChild(1).GetChild(0).SetActive(false);
  }
  // The panels need their block before HideUI below, because the unlocked panel's Hide calls
  // RefreshHint through it.
  if (mLockedUI_) mLockedUI_->SetData(*this);
  if (mUnlockedUI_) mUnlockedUI_->SetData(*this);
  RefreshViews();
  HideUI();
  // The table of wait points is built anew, so places taken before a rebuild do not stay taken.
  mCustomerWaitPosDic = FreePointsOf(mCustomerWaitPoints.Get());
  if (engine::SceneObject* finger = mFinger.Get()) {
    const bool shown = IsGuideStep(GuideType::ClickBlock);
    finger->SetActive(shown);
    if (shown) FaceCamera(*finger);
  }
}

void ProducerBlock::RefreshViews() {
  ProducerBlockInfo* block = mProducerBlockInfo_;
  const bool show = block && block->mFactoryInfo().IsBlockShow(mProducerType);
  if (!show) {
    SetShown(mLocked, false);
    SetShown(mUnlocked, false);
    SetShown(mUpgradeHint, false);
    return;
  }
  const bool unlocked = block->mIsUnlocked();
  SetShown(mUnlocked, unlocked);
  SetShown(mLocked, !unlocked);
  RefreshHint();
}

void ProducerBlock::RefreshHint() {
  ProducerBlockInfo* block = mProducerBlockInfo_;
  if (!block) return;
  if (block->mIsUnlocked()) {
    engine::SceneObject* hint = mUpgradeHint.Get();
    if (!hint) return;
    const bool shown = !mIsUIShow && block->CanUpMainLV().mSuccess;
    hint->SetActive(shown);
    if (shown) FaceCamera(*hint);
    return;
  }
  engine::Animation* hint = mUnlockedHint.Get();
  if (!hint) return;
  if (block->CanUnlock().mSuccess) {
    hint->Play();
    FaceCamera(hint->sceneObject());
  } else {
    Util::SeekPos(mUnlockedHint, 0.0f);
  }
}

void ProducerBlock::RefreshShowedUI() {
  if (!mIsUIShow) return;
  // mIsUIShow does not tell which panel is open, so each panel's own flag is asked as well.
  if (mLockedUI_ && mLockedUI_->mIsShow) mLockedUI_->Refresh();
  if (mUnlockedUI_ && mUnlockedUI_->mIsShow) mUnlockedUI_->Refresh();
}

void ProducerBlock::HideUI() {
  // Cleared before the panels hide: the unlocked panel's Hide runs RefreshHint, which would keep
  // the upgrade hint off while this is still true.
  mIsUIShow = false;
  if (mLockedUI_) mLockedUI_->Hide();
  if (mUnlockedUI_) mUnlockedUI_->Hide();
}

// Redoes the level, price, time, stars and cost; the ad button and the panel's finger are left as
// they are.
void ProducerBlock::OnUpgradeBlock() {
  if (!mIsUIShow || !mUnlockedUI_) return;
  mUnlockedUI_->RefreshViews();
  mUnlockedUI_->RefreshCanUpMainLV();
}

void ProducerBlock::LogicUpdate() {
  ProducerBlockInfo* block = mProducerBlockInfo_;
  if (!block || !IsGuideStep(GuideType::ClickProducer) || !block->CanUpMainLV().mSuccess) return;
  // With a panel already open there is nothing left to tap, so the step is passed at once instead
  // of pointing the finger at the block.
  if (mIsUIShow) {
    TriggerGuideStep(GuideType::ClickProducer);
  } else if (engine::SceneObject* finger = mFinger.Get()) {
    finger->SetActive(true);
    FaceCamera(*finger);
  }
}

void ProducerBlock::OnClicked() {
  ProducerBlockInfo* block = mProducerBlockInfo_;
  engine::SceneObject* finger = mFinger.Get();
  if (IsGuideStep(GuideType::ClickBlock)) {
    if (finger) finger->SetActive(false);
    // The branches exclude each other, so one tap triggers at most one tutorial step. The second
    // step also needs the finger to be visible, which LogicUpdate sees to once the block can level
    // up.
    TriggerGuideStep(GuideType::ClickBlock);
  } else if (IsGuideStep(GuideType::ClickProducer) && block && block->CanUpMainLV().mSuccess && finger &&
             finger->IsActiveSelf()) {
    finger->SetActive(false);
    TriggerGuideStep(GuideType::ClickProducer);
  }
  if (!block || !block->mFactoryInfo().IsBlockShow(mProducerType)) return;
  if (mFactory_) mFactory_->HideAllUI(this);
  if (mIsUIShow) {
    HideUI();
    return;
  }
  mIsUIShow = true;
  if (block->mIsUnlocked()) {
    if (mLockedUI_) mLockedUI_->Hide();
    if (mUnlockedUI_) mUnlockedUI_->Show();
    // Opening the panel does not run RefreshHint, so the hint is switched off by hand. Closing
    // goes through HideUI, which brings it back if a level-up is still possible.
    SetShown(mUpgradeHint, false);
  } else {
    if (mLockedUI_) mLockedUI_->Show();
    if (mUnlockedUI_) mUnlockedUI_->Hide();
  }
}

void ProducerBlock::PlayUnlockEffect() {
  if (engine::ParticleSystem* vfx = mUnlockVfx.Get()) vfx->Play();
}

void ProducerBlock::PlayUpgradeEffect() {
  if (engine::ParticleSystem* vfx = mUpgradeVfx.Get()) vfx->Play();
}

// With two slots, positions 0 and 1 give a slot, while -1 and 2 give null.
engine::SceneObject* ProducerBlock::ProducerParent(ProducerInfo& producerInfo) const {
  const engine::SceneObject* container = mProducersContainer.Get();
  const int pos = producerInfo.mProducerPos();
  if (!container || pos < 0 || static_cast<std::size_t>(pos) >= container->childCount()) return nullptr;
  return &container->GetChild(static_cast<std::size_t>(pos));
}

// The point stays taken until SetCustomerWaitPoint is called for it with isUse false, or SetData
// builds the table again.
engine::SceneObject* ProducerBlock::GetCustomerWaitPoint() { return TakeRandomFreePoint(mCustomerWaitPosDic); }

void ProducerBlock::SetCustomerWaitPoint(engine::SceneObject* point, bool isUse) {
  SetPointUsage(mCustomerWaitPosDic, point, isUse);
}

}  // namespace Tidewell
