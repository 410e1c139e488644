#pragma once
// The scene object of one seat: the points of its ride, its slide curve (types A, B, D, E) or its car
// with the car's target points (type C), and the parent of its tip bubble. Which visitor rides it and
// which attendant serves it; the ride itself arrives with the visitors and attendants.

#include <optional>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Spline.h"
#include "engine/math/Vec3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"

namespace Tidewell {

class Cashier;
class Customer;
class Factory;
class ProducerInfo;

class Producer : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> mCustomerWalkPoint;
  engine::Ref<engine::SceneObject> mCustomerServePoint;
  engine::Ref<engine::SceneObject> mCashierServePoint;
  engine::Ref<engine::Spline> mSlideSpline;
  engine::Ref<engine::SceneObject> mSwimMidBlockAPoint;
  engine::Ref<engine::SceneObject> mExitBlockAPoint1;
  engine::Ref<engine::SceneObject> mExitBlockAPoint2;
  engine::Ref<engine::SceneObject> mExitBlockAPoint3;
  engine::Ref<engine::SceneObject> mSwimTargetPoint1;
  engine::Ref<engine::SceneObject> mSwimTargetPoint2;
  engine::Ref<engine::SceneObject> mSwimTargetPoint3;
  engine::Ref<engine::SceneObject> mWatchTargetPoint;
  engine::Ref<engine::SceneObject> mExitBlockBPoint1;
  engine::Ref<engine::SceneObject> mExitBlockBPoint2;
  engine::Ref<engine::SceneObject> mExitBlockBPoint3;
  engine::Ref<engine::SceneObject> mPlayItem;
  engine::Ref<engine::SceneObject> mCarTargetPoint;
  engine::Ref<engine::SceneObject> mCarMidTargetPoint;
  engine::Ref<engine::SceneObject> mExitBlockCPoint1;
  engine::Ref<engine::SceneObject> mExitBlockCPoint2;
  engine::Ref<engine::SceneObject> mExitBlockCPoint3;
  engine::Ref<engine::SceneObject> mTipContainer;
  engine::Ref<engine::ParticleSystem> mWaterVfx;
  engine::Ref<engine::ParticleSystem> mUnlockVfx;

  void BindFields(engine::TemplateFields& fields);

  // Binds the seat; a car seat keeps the car's position as its boarding position and parks the car at
  // its target point, where it waits to be called back.
  void SetData(Factory& factory, ProducerInfo& producerInfo);
  // Forgets view and seat and goes back to the pool.
  void ClearData();
  // For a rebuild of the view: no visitor, no attendant, and the car back at the boarding position of
  // the seat's first set-up.
  void ResetForRebuild();

  // Unlocked and without a visitor.
  bool IsCanPlay() const;
  // Unlocked, a visitor waiting for service and no attendant yet.
  bool IsWaitServe() const;
  void RegisterCustomer(Customer& customer) { mCustomer = &customer; }
  void RemoveCustomer(const Customer& customer);
  void RegisterCashier(Cashier& cashier) { mCashier = &cashier; }
  void RemoveCashier(const Cashier& cashier);
  void PlayUnlockVfx();

  Factory* mFactory() const { return mFactory_; }
  ProducerInfo* mProducerInfo() const { return mProducerInfo_; }
  engine::Vec3 mCarInitPos;
  Customer* mCustomer = nullptr;
  Cashier* mCashier = nullptr;

 private:
  Factory* mFactory_ = nullptr;
  ProducerInfo* mProducerInfo_ = nullptr;
  // The car's boarding position at the seat's first set-up; a rebuild puts the car back there.
  std::optional<engine::Vec3> mCarFirstPos;
};

inline const engine::ComponentRegistrar<Producer> registerProducer;

}  // namespace Tidewell
