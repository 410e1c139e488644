#pragma once
// A ride attendant of the shown park, taken from the pool for one attendant record. It takes a seat whose
// visitor waits for service, walks to the seat's attendant point, works the ride time once the visitor
// stands at the seat, starts the ride, waits until the visitor rides, then serves the next waiting seat
// or goes back to an idle point. It holds an idle point from reserving it until it takes a seat.
//
// Its look: child i of the hat, cloth and shoe containers is variant i (0 the look without that skin);
// RefreshBySkin dresses it in the worn items (hats by row Index, clothes by Index - 9, shoes by Index -
// 18). The park's first attendant wears the player's skins: they change its look, ride time and walking
// speed. The wardrobe's preview carries it too; mUIContainer is the in-world panel, which a preview hides.

#include <cstdint>

#include "engine/anim/Animator.h"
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

class Customer;
class Factory;
class Producer;
class RobotInfo;

TIDEWELL_ENUM(CashierState, int, None = 0, Idle = 1, Serve = 2, Wait = 3, DirectMove = 4, Move = 5)

class Cashier : public Pebblekit::TQStateMachine<Cashier, CashierState> {
 public:
  // The ride time runs only while the visitor stands this close to the seat's walk point.
  static constexpr float kVisitorAtSeat = 0.5f;
  static constexpr float kCarSeatYaw = 160.0f;
  static constexpr float kBuiltYaw = 180.0f;

  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::SceneObject> mHats;
  engine::Ref<engine::SceneObject> mClothes;
  engine::Ref<engine::SceneObject> mShoesLeft;
  engine::Ref<engine::SceneObject> mShoesRight;
  engine::Ref<engine::SceneObject> mUIContainer;
  engine::Ref<engine::Image> mProgress;

  void BindFields(engine::TemplateFields& fields);
  static Pebblekit::StateHandlerTable<Cashier> StateHandlers();

  // Reserves an idle point; one built with the park (isNew false) stands on it facing yaw 180, a new
  // hire walks there from the born point. Without a free point it stays where it is.
  void SetData(Factory& factory, RobotInfo& robotInfo, bool isNew);
  // Forgets view, record, seat and visitor and goes back to the pool.
  void ClearData();
  void LogicUpdate();

  void ChangeState(CashierState state);
  void Change2Move(engine::Vec3 target, CashierState next);
  void Change2DirectMove(CashierState next, engine::Vec3 start, engine::Vec3 mid, engine::Vec3 final);
  // Takes a seat waiting for service and sets off for it; false when none waits.
  bool CheckProducer();
  // The ride time of this service, with the first attendant's worn skins.
  float SetProducerSecs();
  // Walking speed per second; also sets mMoveSpeedUpRatio.
  float GetMoveSpeed();
  bool MoveByNav();
  void SetOrientation(engine::Vec3 target);
  void SetProgress(float value);
  void HideProgress();

  // RefreshBySkin for the park's first attendant only.
  void RefreshSkinByFirst();
  // Dresses the model in the current hat, cloth and shoes; bare without the skin manager.
  void RefreshBySkin();
  // Shows one variant and hides the others; a variant the model lacks shows variant 0, with an error.
  void SelectHat(int variant);
  void SelectCloth(int variant);
  // Both shoe containers at once; nothing when either is missing or their variant counts differ.
  void SelectShoes(int variant);

  void ResetAni();
  void EnterIdleAni();
  void EnterServeAni();
  void EnterWalkAni();
  void EnterClimbAni();

  Factory* mFactory() const { return mFactory_; }
  RobotInfo* mRobotInfo() const { return mRobotInfo_; }
  Producer* mProducer() const;
  Customer* mCustomer() const;
  engine::SceneObject* mIdlePoint() const { return mIdlePoint_.Get(); }
  // Whether the idle point is reserved by this attendant now.
  bool IsHoldingIdlePoint() const { return mHoldsIdlePoint; }

  CashierState mCashierState = CashierState::None;
  float mPassTime = 0.0f;
  float mCurProduceSecs = 0.0f;
  bool mIsTriggerCarStart = false;
  CashierState mStateAfterDirectMove = CashierState::None;
  engine::Vec3 mTarget;
  CashierState mNextState = CashierState::None;
  float mMoveSpeedUpRatio = 1.0f;
  AgentMotion mMotion;

 private:
  void Idle_EnterState();
  void Idle_SuperUpdate();
  void Serve_EnterState();
  void Serve_SuperUpdate();
  void Wait_EnterState();
  void Wait_SuperUpdate();
  void DirectMove_EnterState();
  void DirectMove_SuperUpdate();
  void Move_EnterState();
  void Move_SuperUpdate();

  float SpeedMulti() const;
  bool IsFirstCashier() const;
  void SetAni(const char* name);
  // Serves seat: marks it, keeps its visitor and frees the idle point held.
  void TakeSeat(Producer& seat);
  void SetOffFor(Producer& seat, bool fromSeat);
  // Keeps where the served seat is and where its visitor stands to be served.
  void FaceSeat();
  void ReserveIdlePoint();
  void FreeIdlePoint();
  // The served seat or its visitor went away: back to an idle point.
  void Abandon(bool onBlock);
  // Reserves an idle point and walks there, down the served block first when it stands on one; without
  // a free point it stays where it is.
  void GoBack(bool onBlock);

  Factory* mFactory_ = nullptr;
  RobotInfo* mRobotInfo_ = nullptr;
  PooledRef<Producer> mProducer_;
  PooledRef<Customer> mCustomer_;
  engine::Ref<engine::SceneObject> mIdlePoint_;
  bool mHoldsIdlePoint = false;
  // The straight walk under way leads down the served block, on the way to a seat of another block.
  bool mWalkDownFirst = false;
  ProducerType mServedType = ProducerType::A;
  engine::Vec3 mFaceTarget;
  engine::Vec3 mVisitorSpot;
};

inline const engine::ComponentRegistrar<Cashier> registerCashier;

}  // namespace Tidewell
