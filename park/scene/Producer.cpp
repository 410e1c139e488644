#include "park/scene/Producer.h"

#include "framework/pool/ObjectPool.h"
#include "park/agents/Customer.h"
#include "park/model/ProducerInfo.h"

namespace Tidewell {

void Producer::BindFields(engine::TemplateFields& fields) {
  fields("mCustomerWalkPoint", mCustomerWalkPoint);
  fields("mCustomerServePoint", mCustomerServePoint);
  fields("mCashierServePoint", mCashierServePoint);
  fields("mSlideSpline", mSlideSpline);
  fields("mSwimMidBlockAPoint", mSwimMidBlockAPoint);
  fields("mExitBlockAPoint1", mExitBlockAPoint1);
  fields("mExitBlockAPoint2", mExitBlockAPoint2);
  fields("mExitBlockAPoint3", mExitBlockAPoint3);
  fields("mSwimTargetPoint1", mSwimTargetPoint1);
  fields("mSwimTargetPoint2", mSwimTargetPoint2);
  fields("mSwimTargetPoint3", mSwimTargetPoint3);
  fields("mWatchTargetPoint", mWatchTargetPoint);
  fields("mExitBlockBPoint1", mExitBlockBPoint1);
  fields("mExitBlockBPoint2", mExitBlockBPoint2);
  fields("mExitBlockBPoint3", mExitBlockBPoint3);
  fields("mPlayItem", mPlayItem);
  fields("mCarTargetPoint", mCarTargetPoint);
  fields("mCarMidTargetPoint", mCarMidTargetPoint);
  fields("mExitBlockCPoint1", mExitBlockCPoint1);
  fields("mExitBlockCPoint2", mExitBlockCPoint2);
  fields("mExitBlockCPoint3", mExitBlockCPoint3);
  fields("mTipContainer", mTipContainer);
  fields("mWaterVfx", mWaterVfx);
  fields("mUnlockVfx", mUnlockVfx);
}

void Producer::SetData(Factory& factory, ProducerInfo& producerInfo) {
  mFactory_ = &factory;
  mProducerInfo_ = &producerInfo;
  if (producerInfo.mProducerType() != ProducerType::C) return;
  engine::SceneObject* car = mPlayItem.Get();
  if (!car) return;
  mCarInitPos = car->position();
  if (!mCarFirstPos) mCarFirstPos = mCarInitPos;
  if (const engine::SceneObject* target = mCarTargetPoint.Get()) car->SetPosition(target->position());
}

void Producer::ClearData() {
  StopAllRoutines();
  mFactory_ = nullptr;
  mProducerInfo_ = nullptr;
  mCustomer = nullptr;
  mCashier = nullptr;
  ObjectPool::Instance().Recycle(&sceneObject(), true);
}

void Producer::ResetForRebuild() {
  StopAllRoutines();
  mCustomer = nullptr;
  mCashier = nullptr;
  if (engine::SceneObject* car = mPlayItem.Get(); car && mCarFirstPos) car->SetPosition(*mCarFirstPos);
}

bool Producer::IsCanPlay() const { return mProducerInfo_ && mProducerInfo_->mIsUnlocked() && !mCustomer; }

bool Producer::IsWaitServe() const {
  return mProducerInfo_ && mProducerInfo_->mIsUnlocked() && mCustomer && !mCashier && mCustomer->mIsWaitingServe;
}

void Producer::RemoveCustomer(const Customer& customer) {
  if (mCustomer == &customer) mCustomer = nullptr;
}

void Producer::RemoveCashier(const Cashier& cashier) {
  if (mCashier == &cashier) mCashier = nullptr;
}

void Producer::PlayUnlockVfx() {
  if (engine::ParticleSystem* vfx = mUnlockVfx.Get()) vfx->Play();
}

}  // namespace Tidewell
