#pragma once
// The scene object of one seat: the points of its ride, its slide curve (types A, B, D, E) or its car
// with the car's target points and its two runs (type C), the door and the water effect, and the parent
// of its tip bubble. Which visitor rides it and which attendant serves it.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/anim/Animation.h"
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
class SeatTip;

class Producer : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> mCustomerWalkPoint;
  engine::Ref<engine::SceneObject> mCustomerServePoint;
  engine::Ref<engine::SceneObject> mCashierServePoint;
  engine::Ref<engine::Spline> mSlideSpline;
  engine::Ref<engine::Animation> mOpenDoorAni;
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
  // The boarding position is the car's position at the seat's first set-up.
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
  // A locked seat is unlocked and plays its unlock effect.
  void OnClicked();
  // The seat's tip bubble grows by the park's tip value, or a new one comes from the pool.
  void CreateTip();
  // The bubble in the tip container; null when there is none.
  SeatTip* mSeatTip() const;

  // The car's step this frame: 2 x the park's speed multiplier x the frame time.
  float mCarMoveSpeed() const;
  // The car is near its boarding position.
  bool mIsCarReady() const;
  // The car comes back from the far end to its boarding position, where it stops.
  void CarBack();
  // The car runs from its boarding position to the far end; arrived runs there (the visitor gets off).
  void CarStart(std::function<void()> arrived);
  // The seat's frame step, after its agents': moves a running car once a frame.
  void LogicUpdate();

  void PlayOpenDoorAni();
  void PlayWaterVfx();
  void PlayUnlockVfx();

  Factory* mFactory() const { return mFactory_; }
  ProducerInfo* mProducerInfo() const { return mProducerInfo_; }
  // Moves on each time the seat object goes back to the pool.
  std::uint32_t mPoolGeneration() const { return mPoolGeneration_; }
  engine::Vec3 mCarInitPos;
  Customer* mCustomer = nullptr;
  Cashier* mCashier = nullptr;

 protected:
  void OnDeactivated() override { StopCar(); }

 private:
  static constexpr float kDoorSpeed = 2.0f;

  // A car run goes by the middle target point, when there is one, to its end.
  enum class CarRun : std::uint8_t { None, Back, Start };
  enum class CarLeg : std::uint8_t { Mid, End };

  float SpeedMulti() const;
  void StopCar();
  // Starts the leg toward the middle point, or the end leg when there is none.
  void BeginCarRun(CarRun run);
  // Moves the car toward its leg's target, going on to the next leg at once when within reach.
  void StepCar();
  // The end of the leg that follows the middle one; null when its target point is gone.
  std::optional<engine::Vec3> CarEndTarget() const;
  void EndCarRun();

  Factory* mFactory_ = nullptr;
  ProducerInfo* mProducerInfo_ = nullptr;
  // The car's boarding position at the seat's first set-up; a rebuild puts the car back there.
  std::optional<engine::Vec3> mCarFirstPos;
  CarRun mCarRun = CarRun::None;
  CarLeg mCarLeg = CarLeg::End;
  engine::Vec3 mCarLegTarget;
  std::function<void()> mCarArrived;
  // The frame of the car's last step: a run started in a frame moves once in it.
  std::int64_t mCarStepFrame = -1;
  std::uint32_t mPoolGeneration_ = 0;
};

inline const engine::ComponentRegistrar<Producer> registerProducer;

}  // namespace Tidewell
