/*
 * Runs one seat: the visitor and attendant who hold it, its tip bubble and, for type C, the car's
 * ride. SetData ties the seat to its park and model, and ClearData cuts those ties and recycles
 * the object. CarStart and CarBack place the car at one end and begin a run, which LogicUpdate
 * carries on through StepCar until EndCarRun. The run's state stays in mCarRun, mCarLeg and
 * mCarLegTarget between frames, so a new run replaces the one before.
 */
#include "park/scene/Producer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"
#include "park/agents/Customer.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ProducerInfo.h"
#include "park/scene/Factory.h"
#include "park/scene/ParkResPath.h"
#include "park/scene/SeatTip.h"

namespace Tidewell {

void Producer::BindFields(engine::TemplateFields& fields) {
  fields("mCustomerWalkPoint", mCustomerWalkPoint);
  fields("mCustomerServePoint", mCustomerServePoint);
  fields("mCashierServePoint", mCashierServePoint);
  fields("mSlideSpline", mSlideSpline);
  fields("mOpenDoorAni", mOpenDoorAni);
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
  // Read only once, because the car is moved to its target just below: a second SetData would
  // otherwise take the target for the boarding position.
  if (!mCarFirstPos) mCarFirstPos = car->position();
  mCarInitPos = *mCarFirstPos;
  if (const engine::SceneObject* target = mCarTargetPoint.Get()) car->SetPosition(target->position());
}

void Producer::ClearData() {
  StopCar();
  mFactory_ = nullptr;
  mProducerInfo_ = nullptr;
  mCustomer = nullptr;
  mCashier = nullptr;
  ++mPoolGeneration_;
  ObjectPool::Instance().Recycle(&sceneObject(), true);
}

// Unlike ClearData, this keeps the park and the model and does not recycle the object.
void Producer::ResetForRebuild() {
  StopCar();
  mCustomer = nullptr;
  mCashier = nullptr;
  if (engine::SceneObject* car = mPlayItem.Get(); car && mCarFirstPos) car->SetPosition(*mCarFirstPos);
}

bool Producer::IsCanPlay() const { return mProducerInfo_ && mProducerInfo_->mIsUnlocked() && !mCustomer; }

// Needs a visitor, whereas IsCanPlay needs an empty seat, so the two are never true together.
bool Producer::IsWaitServe() const {
  return mProducerInfo_ && mProducerInfo_->mIsUnlocked() && mCustomer && !mCashier && mCustomer->mIsWaitingServe;
}

// Frees the seat only for the visitor who holds it; a late call from an earlier one leaves the
// present visitor in place.
void Producer::RemoveCustomer(const Customer& customer) {
  if (mCustomer == &customer) mCustomer = nullptr;
}

void Producer::RemoveCashier(const Cashier& cashier) {
  if (mCashier == &cashier) mCashier = nullptr;
}

void Producer::PlayUnlockVfx() {
  if (engine::ParticleSystem* vfx = mUnlockVfx.Get()) vfx->Play();
}

void Producer::OnClicked() {
  if (!mProducerInfo_ || mProducerInfo_->mIsUnlocked()) return;
  mProducerInfo_->Unlock();
  PlayUnlockVfx();
}

// Searched for each time and not stored, so once a bubble has left the container the next
// CreateTip fetches a new one.
SeatTip* Producer::mSeatTip() const {
  const engine::SceneObject* container = mTipContainer.Get();
  if (!container) return nullptr;
  for (std::size_t i = 0; i < container->childCount(); ++i) {
    if (SeatTip* tip = container->GetChild(i).GetComponent<SeatTip>()) return tip;
  }
  return nullptr;
}

// A seat has one bubble that adds up: with a tip value of 5, the first call does SetTip(5) and the
// next IncTip(5).
void Producer::CreateTip() {
  engine::SceneObject* container = mTipContainer.Get();
  FactoryInfo* park = mFactory_ ? mFactory_->mFacInfo() : nullptr;
  if (!container || !park) return;
  const double tip = park->mTipVal();
  if (SeatTip* bubble = mSeatTip()) {
    bubble->IncTip(tip);
    return;
  }
  engine::SceneObject* object = ObjectPool::Instance().Get(ParkResPath("Other/SeatTip"), container, false);
  if (!object) return;
  // Puts the bubble exactly on the container, whatever pose it came out of the pool with.
  object->SetLocalPosition(engine::Vec3{});
  object->SetLocalRotation(engine::Quat::Identity());
  if (SeatTip* bubble = object->GetComponent<SeatTip>()) {
    bubble->SetTip(tip);
  } else {
    engine::Log::Error("SeatTip template has no SeatTip: " + object->name());
    ObjectPool::Instance().Recycle(object, true);
  }
}

float Producer::SpeedMulti() const { return mFactory_ ? mFactory_->SpeedMulti() : 1.0f; }

// A distance for this frame, not a speed: at SpeedMulti 1 and a frame delta of 0.02 it is 0.04.
float Producer::mCarMoveSpeed() const { return 2.0f * SpeedMulti() * engine::Time::frameDelta(); }

// The tolerance grows with the speed: 0.3 at SpeedMulti 1, 0.6 at 2.
bool Producer::mIsCarReady() const {
  const engine::SceneObject* car = mPlayItem.Get();
  return car && engine::Vec3::Distance(car->position(), mCarInitPos) < SpeedMulti() * 0.3f;
}

void Producer::CarBack() {
  StopCar();
  engine::SceneObject* car = mPlayItem.Get();
  const engine::SceneObject* target = mCarTargetPoint.Get();
  if (!car || !target || !sceneObject().IsActiveInTree()) return;
  car->SetPosition(target->position());
  BeginCarRun(CarRun::Back);
}

// Runs from the boarding position to the target and then calls arrived. If the car or target is
// unset or the seat is inactive, no run begins and arrived is dropped uncalled.
void Producer::CarStart(std::function<void()> arrived) {
  StopCar();
  engine::SceneObject* car = mPlayItem.Get();
  if (!car || !mCarTargetPoint.Get() || !sceneObject().IsActiveInTree()) return;
  car->SetPosition(mCarInitPos);
  mCarArrived = std::move(arrived);
  BeginCarRun(CarRun::Start);
}

void Producer::LogicUpdate() {
  // BeginCarRun already takes a step, so the frame check keeps the car from moving twice in that
  // frame.
  if (mCarRun != CarRun::None && mCarStepFrame != engine::Time::frameIndex()) StepCar();
}

void Producer::StopCar() {
  mCarRun = CarRun::None;
  mCarArrived = nullptr;
}

void Producer::BeginCarRun(CarRun run) {
  mCarRun = run;
  // The middle point is optional; without it the run goes straight to its end.
  if (const engine::SceneObject* mid = mCarMidTargetPoint.Get()) {
    mCarLeg = CarLeg::Mid;
    mCarLegTarget = mid->position();
  } else if (const std::optional<engine::Vec3> end = CarEndTarget()) {
    mCarLeg = CarLeg::End;
    mCarLegTarget = *end;
  } else {
    EndCarRun();
    return;
  }
  StepCar();
}

// A run back ends at the stored boarding position, so it always has an end; a start run has none
// once its target is gone.
std::optional<engine::Vec3> Producer::CarEndTarget() const {
  if (mCarRun == CarRun::Back) return mCarInitPos;
  if (const engine::SceneObject* target = mCarTargetPoint.Get()) return target->position();
  return std::nullopt;
}

void Producer::StepCar() {
  mCarStepFrame = engine::Time::frameIndex();
  const bool back = mCarRun == CarRun::Back;
  // The run back takes double steps and so accepts double the distance as reached, both on top of
  // SpeedMulti.
  const float reach = back ? 0.2f : 0.1f;
  const float stepScale = back ? 2.0f : 1.0f;
  // Lets the car turn to the end leg in the frame it reaches the middle. Two passes are the most:
  // on the end leg it either steps or ends the run. A car that is gone counts as arrived.
  while (mCarRun != CarRun::None) {
    engine::SceneObject* car = mPlayItem.Get();
    if (car && engine::Vec3::Distance(car->position(), mCarLegTarget) > SpeedMulti() * reach) {
      car->SetPosition(engine::Vec3::MoveTowards(car->position(), mCarLegTarget, stepScale * mCarMoveSpeed()));
      return;
    }
    const std::optional<engine::Vec3> end = mCarLeg == CarLeg::Mid ? CarEndTarget() : std::nullopt;
    if (!end) {
      EndCarRun();
      return;
    }
    mCarLeg = CarLeg::End;
    mCarLegTarget = *end;
  }
}

void Producer::EndCarRun() {
  const CarRun run = mCarRun;
  mCarRun = CarRun::None;
  if (run == CarRun::Back) {
    // Stopped on the boarding position, so that the car is ready whatever the speed did meanwhile.
    if (engine::SceneObject* parked = mPlayItem.Get()) parked->SetPosition(mCarInitPos);
    return;
  }
  // The callback is moved out and the run cleared before the call, so arrived can itself begin a
  // new CarStart without losing the new callback.
  const std::function<void()> arrived = std::move(mCarArrived);
  mCarArrived = nullptr;
  if (arrived) arrived();
}

void Producer::PlayOpenDoorAni() {
  if (!mOpenDoorAni.Get()) return;
  Util::SetAnimSpeed(mOpenDoorAni, kDoorSpeed);
  mOpenDoorAni.Get()->Play();
}

void Producer::PlayWaterVfx() {
  if (engine::ParticleSystem* vfx = mWaterVfx.Get()) vfx->Play();
}

}  // namespace Tidewell
