#pragma once
// A visitor of the shown park, spawned from the pool for one visitor record: it picks the block type it
// wants, queues at a ticket counter, buys its ticket from the gate keeper (the park's income), walks to a
// free seat of that type or waits at one of the block's wait points, waits for an attendant for the ride
// time, rides, walks to the leave point, may leave a tip at the seat, and goes back to the pool.
//
// Its ride's longer moves are routes of legs stepped once a frame from its frame step (the first step
// runs when the route starts), so a ride allocates nothing. Rides of types D and E run as type A does.

#include <array>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/anim/SplineFollower.h"
#include "engine/core/EnumTable.h"
#include "engine/math/Vec3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/Image.h"
#include "framework/statemachine/TQStateMachine.h"
#include "park/ProducerType.h"
#include "park/agents/AgentMotion.h"
#include "park/agents/PooledRef.h"

namespace Tidewell {

class Counter;
class Factory;
class Producer;
class ProducerBlock;
class RobotInfo;

TIDEWELL_ENUM(CustomerState, int, None = 0, Search = 1, Queue = 2, Query = 3, WaitPos = 4, WaitServe = 5, Serve = 6,
              DirectMove = 7, Move = 8, End = 9)

class Customer : public Pebblekit::TQStateMachine<Customer, CustomerState> {
 public:
  static constexpr float kSlideSpeed = 6.0f;
  // The slide ends once the follower has run past this share of the curve.
  static constexpr float kSlideEnd = 0.95f;
  static constexpr float kRestSecs = 5.0f;

  // Template fields.
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::SceneObject> mUIContainer;
  engine::Ref<engine::Image> mProduceTypeImg;
  engine::Ref<engine::Image> mProduceTypeBgImg;
  engine::Ref<engine::Image> mProgress;
  engine::Ref<engine::SplineFollower> mCurveFollower;

  void BindFields(engine::TemplateFields& fields);
  static Pebblekit::StateHandlerTable<Customer> StateHandlers();

  // Hides the icon and the progress bar, clears both waiting flags, state Search.
  void SetData(Factory& factory, RobotInfo& robotInfo);
  // State None, stops the ride, leaves its queue and seat, tells the view and goes back to the pool.
  void ClearData();
  void LogicUpdate();

  void ChangeState(CustomerState state);
  void Change2Move(engine::Vec3 target, CustomerState next);
  // A straight walk through mid to final, after a navigation walk to start unless it stands there.
  void Change2DirectMove(CustomerState next, engine::Vec3 start, engine::Vec3 mid, engine::Vec3 final);
  // The ticket is sold: leave the queue, go to a seat or a wait point, pay the ticket price.
  void EndQuery();
  // Takes the seat and walks to it.
  void GoToPlay(Producer& seat);
  // The attendant has worked the ride time: the ride starts.
  void Change2Serve();
  // The car has reached the far end: the visitor gets off.
  void ExitCar();
  // The ride is over: free the seat, walk to the leave point, maybe tip.
  void EndServe();

  // The walk step of this frame.
  float GetMoveSpeed();
  void SetOrientation(engine::Vec3 target);
  bool MoveByNav();
  // Shows the wanted type's icon once; hides it; hides the progress bar.
  void RefreshInfo();
  void HideInfo();
  void HideProgress();
  // The bar filled to value while it lies strictly between 0 and 1, hidden otherwise.
  void SetProgress(float value);

  void ResetAni();
  void EnterIdleAni();
  void EnterWalkAni();
  void EnterSlideAni();
  void EnterSwimAni();
  void EnterClimbAni();
  void EnterDriveAni();
  void EnterWatchAni();

  Factory* mFactory() const { return mFactory_; }
  RobotInfo* mRobotInfo() const { return mRobotInfo_; }
  Counter* mCounter() const { return mCounter_; }
  Producer* mProducer() const;
  engine::SceneObject* mWaitPoint() const { return mWaitPoint_; }
  // Moves on each time the visitor goes back to the pool.
  std::uint32_t mPoolGeneration() const { return mPoolGeneration_; }
  // A ride route is running.
  bool IsRiding() const { return mRoute.count > 0; }

  CustomerState mCustomerState = CustomerState::None;
  float mPassTime = 0.0f;
  bool mIsWaitingQuery = false;
  bool mIsWaitingServe = false;
  ProducerType mCurProducerType = ProducerType::A;
  CustomerState mStateAfterDirectMove = CustomerState::None;
  engine::Vec3 mTarget;
  CustomerState mNext = CustomerState::None;
  float mSpeedUpMul = 1.0f;
  AgentMotion mMotion;

 private:
  enum class Ani : std::uint8_t { Keep, Walk, Slide, Swim, Climb, Drive, Watch };
  struct RideLeg {
    enum class Kind : std::uint8_t { Walk, Rest, AwaitCar, Board, LeaveCar, NextFrame, End };
    Kind kind = Kind::End;
    Ani ani = Ani::Keep;
    engine::Vec3 target;
    // Walk while farther than reach x the speed multiplier, by steps walk steps a frame.
    float reach = 0.0f;
    float steps = 1.0f;
    // Face the target, or hold this yaw.
    bool holdYaw = false;
    float yaw = 0.0f;
  };
  struct RideRoute {
    static constexpr std::size_t kMaxLegs = 10;
    std::array<RideLeg, kMaxLegs> legs;
    std::size_t count = 0;
    std::size_t index = 0;
    bool legStarted = false;
    float rested = 0.0f;
  };

  void None_EnterState();
  void Search_EnterState();
  void Search_SuperUpdate();
  void Queue_SuperUpdate();
  void Query_EnterState();
  void Query_SuperUpdate();
  void WaitPos_EnterState();
  void WaitPos_SuperUpdate();
  void WaitServe_EnterState();
  void WaitServe_SuperUpdate();
  void Serve_EnterState();
  void Serve_SuperUpdate();
  void DirectMove_EnterState();
  void DirectMove_SuperUpdate();
  void Move_EnterState();
  void Move_SuperUpdate();
  void End_EnterState();

  float SpeedMulti() const;
  ProducerBlock* WantedBlock() const;
  void SetAni(const char* name);
  void PlayAni(Ani ani);
  void FreeWaitPoint();
  // A seat gone back to the pool under a waiting visitor: it looks for another from its block's foot.
  bool LostSeat();

  // Ride routes.
  void ClearRoute();
  void AddLeg(RideLeg leg);
  void AddStep(RideLeg::Kind kind, Ani ani = Ani::Keep, engine::Vec3 target = {});
  void AddWalk(Ani ani, const engine::SceneObject* point, float reach, float steps);
  void AddWalkYaw(Ani ani, const engine::SceneObject* point, float reach, float steps, float yaw);
  void StartRoute();
  void AdvanceRoute();
  void StartBoardingC();
  void StartExitA();
  void StartSwimB();
  void StartExitC();
  void BoardCar();
  void LeaveCar();

  Factory* mFactory_ = nullptr;
  RobotInfo* mRobotInfo_ = nullptr;
  Counter* mCounter_ = nullptr;
  PooledRef<Producer> mProducer_;
  engine::SceneObject* mWaitPoint_ = nullptr;
  // What the visitor faces while it waits in Query, WaitPos and WaitServe.
  engine::Vec3 mFaceTarget;
  std::uint32_t mPoolGeneration_ = 0;
  RideRoute mRoute;
};

inline const engine::ComponentRegistrar<Customer> registerCustomer;

}  // namespace Tidewell
