/*
 * Drives one park visitor as a state machine with a second, smaller sequencer for rides on top.
 * SetData starts it in Search, and LogicUpdate then steps the ride route, if there is one, before
 * the current state's handler. Walks go through the shared Move and DirectMove states, which carry
 * the state to enter on arrival. Query and WaitServe do not end by themselves: EndQuery and
 * Change2Serve are called on the visitor to move it on. ClearData undoes the links to counter,
 * seat, wait point and factory before the object is recycled.
 */
#include "park/agents/Customer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/pool/ObjectPool.h"
#include "park/agents/Counter.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ParkSeams.h"
#include "park/model/RobotInfo.h"
#include "park/scene/Factory.h"
#include "park/scene/Producer.h"
#include "park/scene/ProducerBlock.h"
#include "park/scene/SceneLook.h"
#include "shell/GameLaunch.h"

namespace Tidewell {
namespace {

using engine::Vec3;

// Where a boarded visitor sits in the car, and its yaw there.
constexpr Vec3 kCarSeat{-0.98f, 1.37f, -0.37f};
constexpr float kCarSeatYaw = 80.0f;
// These yaws are held on climbing and exit legs, where the visitor does not turn toward its
// target.
constexpr float kBoardingYaw = 33.0f;
constexpr float kExitAYaw = -100.0f;
constexpr float kExitBYaw = 54.0f;
constexpr float kExitCYaw = 100.0f;

void ShowObject(const engine::Ref<engine::Image>& image, bool shown) {
  if (engine::Image* target = image.Get()) target->sceneObject().SetActive(shown);
}

}  // namespace

void Customer::BindFields(engine::TemplateFields& fields) {
  fields("mAnimator", mAnimator);
  fields("mUIContainer", mUIContainer);
  fields("mProduceTypeImg", mProduceTypeImg);
  fields("mProduceTypeBgImg", mProduceTypeBgImg);
  fields("mProgress", mProgress);
  fields("mCurveFollower", mCurveFollower);
  // The rotation time is bound straight into mMotion, which does the turning.
  fields("mRotationTime", mMotion.mRotationTime);
}

// Links the private handlers to the state machine by name, state first and event second. A handler
// added to the class needs a row here as well; Queue, for one, has an update but no entry handler.
Pebblekit::StateHandlerTable<Customer> Customer::StateHandlers() {
  return {{"None_EnterState", &Customer::None_EnterState},
          {"Search_EnterState", &Customer::Search_EnterState},
          {"Search_SuperUpdate", &Customer::Search_SuperUpdate},
          {"Queue_SuperUpdate", &Customer::Queue_SuperUpdate},
          {"Query_EnterState", &Customer::Query_EnterState},
          {"Query_SuperUpdate", &Customer::Query_SuperUpdate},
          {"WaitPos_EnterState", &Customer::WaitPos_EnterState},
          {"WaitPos_SuperUpdate", &Customer::WaitPos_SuperUpdate},
          {"WaitServe_EnterState", &Customer::WaitServe_EnterState},
          {"WaitServe_SuperUpdate", &Customer::WaitServe_SuperUpdate},
          {"Serve_EnterState", &Customer::Serve_EnterState},
          {"Serve_SuperUpdate", &Customer::Serve_SuperUpdate},
          {"DirectMove_EnterState", &Customer::DirectMove_EnterState},
          {"DirectMove_SuperUpdate", &Customer::DirectMove_SuperUpdate},
          {"Move_EnterState", &Customer::Move_EnterState},
          {"Move_SuperUpdate", &Customer::Move_SuperUpdate},
          {"End_EnterState", &Customer::End_EnterState}};
}

// Resets what an earlier use of the pooled object may have left behind. It drops mWaitPoint_
// without telling the block, so a visitor still in use has to go through ClearData first.
void Customer::SetData(Factory& factory, RobotInfo& robotInfo) {
  mFactory_ = &factory;
  mRobotInfo_ = &robotInfo;
  mCounter_ = nullptr;
  mProducer_.Reset();
  mWaitPoint_ = nullptr;
  ClearRoute();
  HideInfo();
  HideProgress();
  mIsWaitingQuery = false;
  mIsWaitingServe = false;
  // Comes last because the Search handlers read mFactory_ and set mCounter_.
  ChangeState(CustomerState::Search);
}

// The order matters: the counter, seat and wait point are released while the pointers to them
// still stand, and FreeWaitPoint also needs mFactory_ to find the block. The pointers are cleared
// after that, and recycling comes last.
void Customer::ClearData() {
  ChangeState(CustomerState::None);
  ClearRoute();
  if (mCounter_) mCounter_->RemoveCustomer(*this);
  if (Producer* seat = mProducer()) seat->RemoveCustomer(*this);
  FreeWaitPoint();
  if (mFactory_) mFactory_->OnClearCustomer(*this);
  mIsWaitingQuery = false;
  mIsWaitingServe = false;
  mFactory_ = nullptr;
  mRobotInfo_ = nullptr;
  mCounter_ = nullptr;
  mProducer_.Reset();
  // Makes callbacks from the finished visit stale before the object can be handed out again;
  // BoardCar compares this number.
  ++mPoolGeneration_;
  ObjectPool::Instance().Recycle(&sceneObject(), true);
}

void Customer::LogicUpdate() {
  // The route goes first, so a ride that ends in this frame has already changed the state when
  // StateUpdate runs.
  if (IsRiding()) AdvanceRoute();
  StateUpdate();
  if (engine::SceneObject* panel = mUIContainer.Get()) FaceCamera(*panel);
  if (engine::Animator* animator = mAnimator.Get()) {
    const float m = SpeedMulti();
    const bool walking = mCustomerState == CustomerState::Queue || mCustomerState == CustomerState::DirectMove ||
                         mCustomerState == CustomerState::Move;
    // Walking states also scale by mSpeedUpMul so that the steps keep up with the faster movement:
    // a park multiplier of 2 and a walk bonus of 1.5 give 3. Standing and riding states use the
    // park multiplier alone.
    const float speed = walking ? m * mSpeedUpMul : m;
    if (animator->speed() != speed) animator->SetSpeed(speed);
  }
}

void Customer::ChangeState(CustomerState state) {
  // Written before the machine is told. A handler run by SetCurrentState may change the state
  // again, as Serve_EnterState can through EndServe, and a later write would overwrite that newer
  // state.
  mCustomerState = state;
  SetCurrentState(state);
}

void Customer::Change2Move(Vec3 target, CustomerState next) {
  // Target and next state are stored before the change because the Move handlers read them.
  mTarget = target;
  mNext = next;
  ChangeState(CustomerState::Move);
}

void Customer::Change2DirectMove(CustomerState next, Vec3 start, Vec3 mid, Vec3 final) {
  // Kept apart from mNext, which is taken up by DirectMove itself while the visitor first walks to
  // start.
  mStateAfterDirectMove = next;
  // The straight path is set up now, even if a navigation walk comes first, because
  // DirectMove_EnterState sets nothing but the animation.
  mMotion.BeginDirectMove(mid, final);
  if (AgentMotion::Within(sceneObject().position(), start, AgentMotion::kDirectStartDis)) {
    ChangeState(CustomerState::DirectMove);
  } else {
    Change2Move(start, CustomerState::DirectMove);
  }
}

// Goes through the pooled reference, which yields null once the seat has gone back to the pool, so
// callers fetch it anew and test it.
Producer* Customer::mProducer() const { return mProducer_.Get(); }

float Customer::SpeedMulti() const { return mFactory_ ? mFactory_->SpeedMulti() : 1.0f; }

// Depends on the current need and on mFactory_; whatever is held at a block has to be released
// before either changes.
ProducerBlock* Customer::WantedBlock() const { return mFactory_ ? mFactory_->GetBlock(mCurProducerType) : nullptr; }

// Returns a distance for this frame, not a speed: a robot speed of 2, a bonus of 1.5 and a frame
// of 0.02 seconds give 0.06. Without a visitor record it is 0 and the visitor stands still. As a
// side effect it refreshes mSpeedUpMul, which LogicUpdate uses for the animator.
float Customer::GetMoveSpeed() {
  float speed = mRobotInfo_ ? mRobotInfo_->mMoveSpeed() : 0.0f;
  const IVaultReads& vaults = ParkSeams::Vaults();
  if (vaults.IsEnabled() && vaults.IsUnlocked(VaultType::WalkSpeedMulti)) {
    mSpeedUpMul = vaults.mEffectShowVal(VaultType::WalkSpeedMulti);
    speed *= mSpeedUpMul;
  }
  return speed * engine::Time::frameDelta();
}

void Customer::SetOrientation(Vec3 target) { mMotion.SetOrientation(sceneObject(), target, SpeedMulti()); }

bool Customer::MoveByNav() {
  return mMotion.MoveByNav(sceneObject(), mTarget, GetMoveSpeed(), SpeedMulti(), AgentMotion::Aim::Horizontal);
}

// States.

void Customer::None_EnterState() { ResetAni(); }

void Customer::Search_EnterState() { mCounter_ = nullptr; }

// Tries again on every update until it succeeds, drawing a new need each time, so a locked type A
// or a lack of counters just delays the visitor.
void Customer::Search_SuperUpdate() {
  if (!mFactory_) return;
  mCurProducerType = mFactory_->RandomCustomerNeed();
  if (mCurProducerType == ProducerType::A) {
    ProducerBlockInfo* blockA = mFactory_->mFacInfo() ? mFactory_->mFacInfo()->BlockOfType(ProducerType::A) : nullptr;
    if (!blockA || !blockA->mIsUnlocked()) return;
  }
  Counter* counter = mFactory_->GetCounterForCustomer();
  if (!counter) return;
  // Joins the queue before the walk to the gate, so the place already counts toward the queue's
  // length while the visitor is on its way.
  counter->AppendCustomer(*this);
  mCounter_ = counter;
  Change2Move(AgentMotion::PositionOr(mFactory_->mGatePoint, sceneObject().position()), CustomerState::Queue);
}

void Customer::Queue_SuperUpdate() {
  if (!mCounter_) {
    ChangeState(CustomerState::Search);
    return;
  }
  // Asked again on every update because places shift. When the head leaves, index 1 becomes 0, the
  // place moves to the counter's front, and the visitor walks up before it may ask for a ticket.
  const auto [index, place] = mCounter_->PosOfQueue(*this);
  engine::SceneObject& self = sceneObject();
  if (AgentMotion::Within(self.position(), place, AgentMotion::kArriveDis)) {
    EnterIdleAni();
    // Snaps away the remainder within kArriveDis, so the queue stays evenly spaced.
    self.SetPosition(place);
    if (index > 0) {
      mMotion.Turn(self, place, AgentMotion::PositionOr(mCounter_->mCustomerLookAtPoint, place), SpeedMulti(),
                   AgentMotion::Aim::Horizontal);
    } else {
      // Set on arrival at the front, not on joining, so Counter::mIsWaitingQuery stays false while
      // the head is still walking.
      mIsWaitingQuery = true;
      ChangeState(CustomerState::Query);
    }
    return;
  }
  EnterWalkAni();
  const Vec3 stepped = AgentMotion::StepToward(self, place, GetMoveSpeed());
  mMotion.Turn(self, stepped, place, SpeedMulti(), AgentMotion::Aim::Horizontal);
}

void Customer::Query_EnterState() {
  ResetAni();
  mPassTime = 0.0f;
  const Vec3 here = sceneObject().position();
  // Without a counter or look-at point the target is the visitor's own position. The target is
  // fixed on entry and reused by the updates.
  mFaceTarget = mCounter_ ? AgentMotion::PositionOr(mCounter_->mCustomerLookAtPoint, here) : here;
}

// Just keeps turning toward the counter; EndQuery is what leads out of this state.
void Customer::Query_SuperUpdate() {
  SetOrientation(mFaceTarget);
}

void Customer::WaitPos_EnterState() {
  EnterIdleAni();
  const ProducerBlock* block = WantedBlock();
  const Vec3 here = sceneObject().position();
  mFaceTarget = block ? AgentMotion::PositionOr(block->mReadyWalkUpPoint, here) : here;
}

void Customer::WaitPos_SuperUpdate() {
  if (!mFactory_) return;
  SetOrientation(mFaceTarget);
  // Polls for a free seat on every update; until one turns up, the visitor keeps its wait point.
  if (Producer* seat = mFactory_->GetProducerForCustomer(mCurProducerType)) {
    GoToPlay(*seat);
    FreeWaitPoint();
  }
}

void Customer::WaitServe_EnterState() {
  // The icon shows the wanted ride from the ticket sale on and goes once the visitor stands at its
  // seat.
  HideInfo();
  ResetAni();
  const Producer* seat = mProducer();
  const Vec3 here = sceneObject().position();
  mFaceTarget = seat ? AgentMotion::PositionOr(seat->mCustomerServePoint, here) : here;
}

void Customer::WaitServe_SuperUpdate() {
  // The seat may be recycled during the wait. LostSeat has then already changed the state, so
  // nothing more may run here.
  if (LostSeat()) return;
  SetOrientation(mFaceTarget);
}

void Customer::Serve_EnterState() {
  mPassTime = 0.0f;
  mIsWaitingServe = false;
  // Type C rides in the car that BoardCar has attached the visitor to, so it needs no slide curve;
  // ExitCar ends that ride.
  if (mCurProducerType == ProducerType::C) return;
  EnterSlideAni();
  Producer* seat = mProducer();
  engine::Spline* curve = seat ? seat->mSlideSpline.Get() : nullptr;
  engine::SplineFollower* follower = mCurveFollower.Get();
  if (!curve || !follower) {
    // Without a curve there is no slide: the visitor goes on to the way out at once.
    engine::Log::Error("缺少顾客曲线");
    if (mCurProducerType == ProducerType::B) {
      StartSwimB();
    } else {
      StartExitA();
    }
    return;
  }
  // Rewound before the curve is attached, so the slide starts at the top and not where an earlier
  // one stopped.
  follower->SetPercent(0.0);
  follower->SetSpline(curve);
  follower->SetFollowSpeed(kSlideSpeed);
  follower->SetFollow(true);
}

void Customer::Serve_SuperUpdate() {
  if (mCurProducerType == ProducerType::C) return;
  engine::SplineFollower* follower = mCurveFollower.Get();
  // A share of exactly 0.95 still slides. After the slide the follower has no curve, so this line
  // also keeps the handler idle while the exit route runs in the same Serve state.
  if (!follower || !follower->spline() || follower->percent() <= kSlideEnd) return;
  if (Producer* seat = mProducer()) seat->PlayWaterVfx();
  // Detaching the curve makes the code below run once per slide and stops the follower from
  // competing with the route for the position.
  follower->SetSpline(nullptr);
  follower->SetPercent(0.0);
  // Every type other than B and C leaves by the route of type A.
  if (mCurProducerType == ProducerType::B) {
    StartSwimB();
  } else {
    StartExitA();
  }
}

void Customer::DirectMove_EnterState() { EnterWalkAni(); }

void Customer::DirectMove_SuperUpdate() {
  const float m = SpeedMulti();
  if (mMotion.StepDirectMove(sceneObject(), GetMoveSpeed(), m * 0.1f, m)) ChangeState(mStateAfterDirectMove);
}

void Customer::Move_EnterState() {
  EnterWalkAni();
  // Drops the path of the previous walk, since mTarget has changed.
  mMotion.ResetPath();
}

void Customer::Move_SuperUpdate() {
  if (MoveByNav()) ChangeState(mNext);
}

void Customer::End_EnterState() {
  // Leaves the clearing to the factory, because ClearData would change the state again in the
  // middle of this entry.
  if (mFactory_) mFactory_->DeferClearCustomer(*this);
}

// Ticket, seat and ride.

void Customer::EndQuery() {
  mIsWaitingQuery = false;
  HideProgress();
  RefreshInfo();
  // Leaves the queue at once, so the next visitor moves up while this one walks off. mCounter_
  // stays set; the later removal in ClearData then finds nothing to erase.
  if (mCounter_) mCounter_->RemoveCustomer(*this);
  if (!mFactory_) return;
  ProducerBlock* block = WantedBlock();
  if (Producer* seat = mFactory_->GetProducerForCustomer(mCurProducerType)) {
    GoToPlay(*seat);
  } else {
    // Without a free wait point the visitor waits at the block's foot, holding no point.
    mWaitPoint_ = block ? block->GetCustomerWaitPoint() : nullptr;
    const Vec3 here = sceneObject().position();
    const Vec3 wait = mWaitPoint_ ? mWaitPoint_->position()
                                  : (block ? AgentMotion::PositionOr(block->mReadyWalkUpPoint, here) : here);
    Change2Move(wait, CustomerState::WaitPos);
  }
  FactoryInfo* park = mFactory_->mFacInfo();
  ProducerBlockInfo* blockInfo = park ? park->BlockOfType(mCurProducerType) : nullptr;
  // The ticket is paid whether or not a seat was free. Without park or block data the price is 0,
  // and that amount is still added and shown.
  const double price = blockInfo ? blockInfo->UnitPrice() : 0.0;
  if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(price);
  mFactory_->ShowEarn(sceneObject().position(), price);
}

// Links visitor and seat in both directions before the walk, so the seat is taken while the
// visitor is still on its way. mIsWaitingServe is therefore true during the walk too, and
// Serve_EnterState clears it.
void Customer::GoToPlay(Producer& seat) {
  mIsWaitingServe = true;
  seat.mCustomer = this;
  mProducer_ = &seat;
  const Vec3 here = sceneObject().position();
  const Vec3 walkPoint = AgentMotion::PositionOr(seat.mCustomerWalkPoint, here);
  // Type C walks to its seat by navigation and climbs later, as part of the boarding route. The
  // other types go straight from the block's foot over the landing to the walk point.
  if (mCurProducerType == ProducerType::C) {
    Change2Move(walkPoint, CustomerState::WaitServe);
    return;
  }
  const ProducerBlock* block = WantedBlock();
  const Vec3 foot = block ? AgentMotion::PositionOr(block->mReadyWalkUpPoint, here) : here;
  // A missing landing point falls back to the foot, which leaves a direct walk from there to the
  // seat.
  const Vec3 landing = block ? AgentMotion::PositionOr(block->mLandingPoint, foot) : foot;
  Change2DirectMove(CustomerState::WaitServe, foot, landing, walkPoint);
}

bool Customer::LostSeat() {
  if (mProducer()) return false;
  mIsWaitingServe = false;
  mProducer_.Reset();
  const ProducerBlock* block = WantedBlock();
  const Vec3 here = sceneObject().position();
  // Returns to WaitPos without holding a wait point; the updates there look for another seat as
  // soon as the visitor arrives.
  Change2Move(block ? AgentMotion::PositionOr(block->mReadyWalkUpPoint, here) : here, CustomerState::WaitPos);
  return true;
}

void Customer::Change2Serve() {
  Producer* seat = mProducer();
  if (!seat) {
    LostSeat();
    return;
  }
  if (mCurProducerType == ProducerType::C) {
    // The state stays WaitServe while the boarding route runs; BoardCar changes it to Serve.
    StartBoardingC();
    return;
  }
  seat->PlayOpenDoorAni();
  const Vec3 walkPoint = AgentMotion::PositionOr(seat->mCustomerWalkPoint, sceneObject().position());
  const Vec3 servePoint = AgentMotion::PositionOr(seat->mCustomerServePoint, walkPoint);
  // Standing exactly on the start point lets Change2DirectMove skip the navigation walk and step
  // to the serve point directly.
  sceneObject().SetPosition(walkPoint);
  Change2DirectMove(CustomerState::Serve, walkPoint, servePoint, servePoint);
}

void Customer::ExitCar() {
  // Ignores a car's arrival when the visitor is no longer riding or its seat is gone.
  if (mCustomerState != CustomerState::Serve || !mProducer()) return;
  StartExitC();
}

void Customer::EndServe() {
  // This local pointer outlives the unlinking below, because the tip is still created at the seat.
  Producer* seat = mProducer();
  if (seat) seat->RemoveCustomer(*this);
  const ProducerBlock* block = WantedBlock();
  if (block) {
    if (const engine::SceneObject* exit = block->mExitBlockPoint.Get()) sceneObject().SetPosition(exit->position());
  }
  // Read after the jump to the block's exit, so a park without a leave point ends the visit there.
  const Vec3 here = sceneObject().position();
  Change2Move(mFactory_ ? AgentMotion::PositionOr(mFactory_->mCustomerLeavePoint, here) : here, CustomerState::End);
  ClearRoute();
  // With a chance value of 0.2, a draw of 0.15 leaves a tip and one of 0.3 does not. The draw
  // happens even without a seat.
  if (engine::Random::value() <= ParkSeams::Vaults().mEffectShowVal(VaultType::TipChance) && seat) seat->CreateTip();
  mProducer_.Reset();
  if (mFactory_) mFactory_->DeferMoveToOther(*this);
}

// Finds the block through mCurProducerType and mFactory_, so it has to run while both still match
// the held point. Nulling the pointer makes a repeated call do nothing.
void Customer::FreeWaitPoint() {
  if (!mWaitPoint_) return;
  if (ProducerBlock* block = WantedBlock()) block->SetCustomerWaitPoint(mWaitPoint_, false);
  mWaitPoint_ = nullptr;
}

// Head-up panel.

void Customer::RefreshInfo() {
  engine::Image* icon = mProduceTypeImg.Get();
  // A visible icon already has its sprite. After HideInfo the next call picks the sprite again,
  // which a reused visitor with another need relies on.
  if (icon && icon->sceneObject().IsActiveSelf()) return;
  ShowObject(mProduceTypeBgImg, true);
  ShowObject(mProduceTypeImg, true);
  if (icon) {
    if (const GameLaunch* launch = GameLaunch::Instance())
      icon->SetSprite(launch->SpriteOfProduceType(mCurProducerType));
  }
}

void Customer::HideInfo() {
  ShowObject(mProduceTypeBgImg, false);
  ShowObject(mProduceTypeImg, false);
}

void Customer::HideProgress() { ShowObject(mProgress, false); }

void Customer::SetProgress(float value) {
  engine::Image* bar = mProgress.Get();
  if (!bar) return;
  const bool shown = value > 0.0f && value < 1.0f;
  bar->sceneObject().SetActive(shown);
  if (shown) bar->SetFillLevel(value);
}

// Animation.

void Customer::SetAni(const char* name) {
  AgentMotion::SetOnlyBool(*mAnimator.Get(), {"idle", "walk", "slide", "swim", "climb", "drive", "watch1", "watch2"},
                           name);
}

void Customer::ResetAni() {
  if (mAnimator.Get()) SetAni(nullptr);
}

void Customer::EnterIdleAni() {
  if (!mAnimator.Get()) return;
  SetAni(nullptr);
  // Sets "idle" on a draw of 0; otherwise the cleared flags from the line before stand.
  if (engine::Random::Range(0, 2) == 0) SetAni("idle");
}

void Customer::EnterWalkAni() {
  if (mAnimator.Get()) SetAni("walk");
}

void Customer::EnterSlideAni() {
  if (mAnimator.Get()) SetAni("slide");
}

void Customer::EnterSwimAni() {
  if (mAnimator.Get()) SetAni("swim");
}

void Customer::EnterClimbAni() {
  if (mAnimator.Get()) SetAni("climb");
}

void Customer::EnterDriveAni() {
  if (mAnimator.Get()) SetAni("drive");
}

void Customer::EnterWatchAni() {
  if (!mAnimator.Get()) return;
  SetAni(nullptr);
  SetAni(engine::Random::Range(0, 2) == 0 ? "watch1" : "watch2");
}

void Customer::PlayAni(Ani ani) {
  switch (ani) {
    case Ani::Keep:
      // Lets the animation of the previous leg go on, so several legs can share one.
      break;
    case Ani::Walk:
      EnterWalkAni();
      break;
    case Ani::Slide:
      EnterSlideAni();
      break;
    case Ani::Swim:
      EnterSwimAni();
      break;
    case Ani::Climb:
      EnterClimbAni();
      break;
    case Ani::Drive:
      EnterDriveAni();
      break;
    case Ani::Watch:
      EnterWatchAni();
      break;
  }
}

// Ride routes: legs run in order, each walk leg until the visitor is within reach of its point; a leg
// that is already done passes at once, so a frame ends only where a leg waits.

void Customer::ClearRoute() {
  mRoute.count = 0;
  mRoute.index = 0;
  mRoute.legStarted = false;
  if (engine::SplineFollower* follower = mCurveFollower.Get(); follower && follower->spline()) {
    follower->SetSpline(nullptr);
    follower->SetPercent(0.0);
  }
}

void Customer::AddLeg(RideLeg leg) {
  // Legs past the tenth are dropped silently. StartSwimB uses all ten when every point is set, so
  // one more leg there would lose End, and with it the call to EndServe.
  if (mRoute.count < RideRoute::kMaxLegs) mRoute.legs[mRoute.count++] = leg;
}

void Customer::AddStep(RideLeg::Kind kind, Ani ani, Vec3 target) {
  RideLeg leg;
  leg.kind = kind;
  leg.ani = ani;
  leg.target = target;
  AddLeg(leg);
}

void Customer::AddWalk(Ani ani, const engine::SceneObject* point, float reach, float steps) {
  // A missing point adds no leg, and the visitor heads for the next one instead. The position is
  // copied now, so the leg does not follow a point that moves later.
  if (point) AddLeg({RideLeg::Kind::Walk, ani, point->position(), reach, steps, false, 0.0f});
}

void Customer::AddWalkYaw(Ani ani, const engine::SceneObject* point, float reach, float steps, float yaw) {
  if (point) AddLeg({RideLeg::Kind::Walk, ani, point->position(), reach, steps, true, yaw});
}

void Customer::StartRoute() {
  mRoute.index = 0;
  mRoute.legStarted = false;
  // This may run through several legs and even end the ride before it returns, so the route
  // builders call StartRoute as their last step.
  AdvanceRoute();
}

void Customer::AdvanceRoute() {
  while (mRoute.index < mRoute.count) {
    RideLeg& leg = mRoute.legs[mRoute.index];
    if (!mRoute.legStarted) {
      // Done once per leg, so the animation is not started again on every frame and the rest time
      // begins at zero.
      mRoute.legStarted = true;
      mRoute.rested = 0.0f;
      PlayAni(leg.ani);
    }
    engine::SceneObject& self = sceneObject();
    switch (leg.kind) {
      case RideLeg::Kind::Walk: {
        const Vec3 position = self.position();
        // The reach grows with the speed multiplier, so that longer steps do not overshoot: 0.2 at
        // a multiplier of 2 counts as 0.4. Arrival does not snap, so the next leg starts from
        // wherever this one stopped.
        if (!AgentMotion::Within(position, leg.target, leg.reach * SpeedMulti()) && position != leg.target) {
          const Vec3 stepped = AgentMotion::StepToward(self, leg.target, leg.steps * GetMoveSpeed());
          if (leg.holdYaw) {
            AgentMotion::SetYaw(self, leg.yaw);
          } else {
            mMotion.Turn(self, stepped, leg.target, SpeedMulti(), AgentMotion::Aim::Horizontal);
          }
          return;
        }
        break;
      }
      case RideLeg::Kind::Rest:
        // Counts frame time unscaled by the speed multiplier: at 0.02 seconds a frame, the 5
        // seconds take about 250 frames.
        if (mRoute.rested < kRestSecs) {
          SetOrientation(leg.target);
          mRoute.rested += engine::Time::frameDelta();
          return;
        }
        break;
      case RideLeg::Kind::AwaitCar: {
        const Producer* seat = mProducer();
        // Holds the route in place until the car is ready.
        if (!seat || !seat->mIsCarReady()) return;
        break;
      }
      case RideLeg::Kind::Board:
        // The route is emptied before the call, and the return skips the increment below, so
        // nothing here touches the state BoardCar leaves behind.
        ClearRoute();
        BoardCar();
        return;
      case RideLeg::Kind::LeaveCar:
        LeaveCar();
        break;
      case RideLeg::Kind::NextFrame:
        // Uses rested as a flag: 0 on the first pass, which ends the frame, and 1 on the next,
        // which lets the route go on.
        if (mRoute.rested == 0.0f) {
          mRoute.rested = 1.0f;
          return;
        }
        break;
      case RideLeg::Kind::End:
        // Cleared first because EndServe starts the walk to the leave point, and no old leg may
        // move the visitor during it.
        ClearRoute();
        EndServe();
        return;
    }
    ++mRoute.index;
    mRoute.legStarted = false;
  }
  // Reached when the legs run out without a Board or End leg, and at once for an empty route.
  ClearRoute();
}

void Customer::StartBoardingC() {
  ClearRoute();
  const ProducerBlock* block = WantedBlock();
  const Producer* seat = mProducer();
  if (!block || !seat) return;
  AddWalk(Ani::Walk, block->mReadyWalkUpPoint.Get(), 0.2f, 1.0f);
  AddWalkYaw(Ani::Climb, block->mLandingPoint.Get(), 0.2f, 1.0f, kBoardingYaw);
  AddWalk(Ani::Walk, block->mLandingPoint2.Get(), 0.2f, 1.0f);
  // Goes on with the walk animation at four walk steps a frame, with the reach widened to 1.0 to
  // suit the longer steps.
  AddWalk(Ani::Keep, block->mLandingPoint3.Get(), 1.0f, 4.0f);
  AddWalk(Ani::Swim, seat->mCustomerServePoint.Get(), 0.2f, 1.0f);
  // The visitor swims to the serve point first and waits there, since the car may still be away.
  AddStep(RideLeg::Kind::AwaitCar);
  AddStep(RideLeg::Kind::Board);
  StartRoute();
}

void Customer::BoardCar() {
  Producer* seat = mProducer();
  engine::SceneObject* car = seat ? seat->mPlayItem.Get() : nullptr;
  if (!car) {
    engine::Log::Error("Customer " + name() + ": the seat has no car; the ride ends");
    // EndServe still frees the seat and sends the visitor out, so a missing car does not leave it
    // stuck.
    EndServe();
    return;
  }
  EnterDriveAni();
  engine::SceneObject& self = sceneObject();
  // The parent comes first because the seat offset is a local position, measured from the car.
  self.SetParent(car, false);
  self.SetLocalPosition(kCarSeat);
  AgentMotion::SetYaw(self, kCarSeatYaw);
  // The car may arrive after this visitor was recycled and reused. If 3 was captured and ClearData
  // has since moved the number to 4, the callback does nothing.
  const std::uint32_t generation = mPoolGeneration_;
  seat->CarStart([this, generation] {
    if (mPoolGeneration_ == generation) ExitCar();
  });
  ChangeState(CustomerState::Serve);
}

void Customer::StartExitC() {
  ClearRoute();
  const ProducerBlock* block = WantedBlock();
  const Producer* seat = mProducer();
  if (!block || !seat) return;
  // Has to be the first leg: it detaches the visitor from the car before the walk legs move it.
  // The climb animation set here lasts through the next leg, which keeps it.
  AddStep(RideLeg::Kind::LeaveCar, Ani::Climb);
  AddWalkYaw(Ani::Keep, seat->mExitBlockCPoint2.Get(), 0.2f, 1.0f, kExitCYaw);
  AddWalkYaw(Ani::Walk, seat->mExitBlockCPoint3.Get(), 0.2f, 1.0f, kExitCYaw);
  AddWalkYaw(Ani::Keep, block->mExitBlockPoint.Get(), 0.8f, 4.0f, kExitCYaw);
  AddStep(RideLeg::Kind::End);
  StartRoute();
}

void Customer::LeaveCar() {
  engine::SceneObject& self = sceneObject();
  // Leaves the car's hierarchy before the position is set, so the car no longer carries the
  // visitor along. Without an exit point there is no jump.
  self.SetParent(mFactory_ ? mFactory_->mCustomerBornPoint.Get() : nullptr, true);
  if (const Producer* seat = mProducer()) {
    if (const engine::SceneObject* exit = seat->mExitBlockCPoint1.Get()) self.SetPosition(exit->position());
  }
}

void Customer::StartExitA() {
  ClearRoute();
  const ProducerBlock* block = WantedBlock();
  const Producer* seat = mProducer();
  // A seat without the way out of the pool ends the ride where the slide ended.
  if (!block || !seat || !seat->mExitBlockAPoint1.Get() || !seat->mExitBlockAPoint2.Get() ||
      !seat->mExitBlockAPoint3.Get()) {
    EndServe();
    return;
  }
  // Set here and not by a leg, because the swim midpoint may be missing and the first two legs
  // keep the running animation.
  EnterSwimAni();
  AddWalk(Ani::Keep, seat->mSwimMidBlockAPoint.Get(), 1.0f, 1.0f);
  AddWalk(Ani::Keep, seat->mExitBlockAPoint1.Get(), 1.0f, 1.0f);
  AddWalkYaw(Ani::Climb, seat->mExitBlockAPoint2.Get(), 0.2f, 1.0f, kExitAYaw);
  AddWalkYaw(Ani::Walk, seat->mExitBlockAPoint3.Get(), 0.2f, 1.0f, kExitAYaw);
  // The last stretch takes double steps with a reach of 0.4, still climbing no longer but walking
  // as the leg before set it.
  AddWalkYaw(Ani::Keep, block->mExitBlockPoint.Get(), 0.4f, 2.0f, kExitAYaw);
  AddStep(RideLeg::Kind::End);
  StartRoute();
}

void Customer::StartSwimB() {
  ClearRoute();
  const ProducerBlock* block = WantedBlock();
  const Producer* seat = mProducer();
  if (!block || !seat) {
    EndServe();
    return;
  }
  AddWalk(Ani::Swim, seat->mSwimTargetPoint1.Get(), 0.2f, 1.0f);
  AddWalk(Ani::Keep, seat->mSwimTargetPoint2.Get(), 0.2f, 1.0f);
  AddWalk(Ani::Keep, seat->mSwimTargetPoint3.Get(), 0.2f, 1.0f);
  // The point to face during the rest; without one it is the position where the slide ended, fixed
  // while the route is built.
  const Vec3 watch = AgentMotion::PositionOr(seat->mWatchTargetPoint, sceneObject().position());
  AddStep(RideLeg::Kind::Rest, Ani::Watch, watch);
  AddWalk(Ani::Swim, seat->mExitBlockBPoint1.Get(), 1.0f, 1.0f);
  AddWalkYaw(Ani::Climb, seat->mExitBlockBPoint2.Get(), 0.2f, 1.0f, kExitBYaw);
  AddWalkYaw(Ani::Walk, seat->mExitBlockBPoint3.Get(), 0.2f, 1.0f, kExitBYaw);
  AddWalkYaw(Ani::Keep, block->mExitBlockPoint.Get(), 0.4f, 2.0f, kExitBYaw);
  // Holds the visitor at the exit for one more frame before End moves it on.
  AddStep(RideLeg::Kind::NextFrame);
  AddStep(RideLeg::Kind::End);
  StartRoute();
}

}  // namespace Tidewell
