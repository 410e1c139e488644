#include "park/scene/ProducerBlock.h"

#include "framework/camera/CameraMgr.h"
#include "monetisation/guide/GuideMgr.h"
#include "monetisation/guide/GuideType.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ProducerBlockInfo.h"
#include "park/model/ProducerInfo.h"
#include "park/scene/Factory.h"

namespace Tidewell {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

void FaceCamera(engine::SceneObject& object) {
  if (const Pebblekit::CameraMgr* camera = Pebblekit::CameraMgr::Instance()) camera->LookCamera(object);
}

}  // namespace

void ProducerBlock::BindFields(engine::TemplateFields& fields) {
  fields("mProducerType", mProducerType);
  fields("mLocked", mLocked);
  fields("mUnlocked", mUnlocked);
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

void ProducerBlock::SetData(Factory& factory) {
  mFactory_ = &factory;
  FactoryInfo* park = factory.mFacInfo();
  mProducerBlockInfo_ = park ? park->BlockOfType(mProducerType) : nullptr;
  if (engine::SceneObject* container = mProducersContainer.Get();
      container && container->childCount() > 1 && container->GetChild(1).childCount() > 0) {
    container->GetChild(1).GetChild(0).SetActive(false);
  }
  RefreshViews();
  HideUI();
  mCustomerWaitPosDic = FreePointsOf(mCustomerWaitPoints.Get());
  if (engine::SceneObject* finger = mFinger.Get()) {
    GuideMgr* guide = GuideMgr::Instance();
    const bool shown = guide && guide->mCurGuideIndex() == static_cast<int>(GuideType::ClickBlock);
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
  engine::SceneObject* hint = mUpgradeHint.Get();
  if (!hint) return;
  ProducerBlockInfo* block = mProducerBlockInfo_;
  const bool shown = block && block->mIsUnlocked() && !mIsUIShow && block->CanUpMainLV().mSuccess;
  hint->SetActive(shown);
  if (shown) FaceCamera(*hint);
}

void ProducerBlock::PlayUnlockEffect() {
  if (engine::ParticleSystem* vfx = mUnlockVfx.Get()) vfx->Play();
}

void ProducerBlock::PlayUpgradeEffect() {
  if (engine::ParticleSystem* vfx = mUpgradeVfx.Get()) vfx->Play();
}

engine::SceneObject* ProducerBlock::ProducerParent(ProducerInfo& producerInfo) const {
  const engine::SceneObject* container = mProducersContainer.Get();
  const int pos = producerInfo.mProducerPos();
  if (!container || pos < 0 || static_cast<std::size_t>(pos) >= container->childCount()) return nullptr;
  return &container->GetChild(static_cast<std::size_t>(pos));
}

engine::SceneObject* ProducerBlock::GetCustomerWaitPoint() { return TakeRandomFreePoint(mCustomerWaitPosDic); }

void ProducerBlock::SetCustomerWaitPoint(engine::SceneObject* point, bool isUse) {
  SetPointUsage(mCustomerWaitPosDic, point, isUse);
}

}  // namespace Tidewell
