/*
 * Runs an attendant as a state machine that LogicUpdate steps once per call. Idle looks for a
 * seat, the walk states lead to it, Serve counts the ride time, and Wait hands over to the next
 * seat or sends the attendant back. Taking a seat and setting off for it are separate steps, in
 * that order, because the walk's enter handler reads the seat taken. Seat and visitor are looked
 * up again at each use, and work is dropped when they are gone. SetData must come before the first
 * update, and ClearData ends the use.
 */
#include "park/agents/Cashier.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/pool/ObjectPool.h"
#include "park/agents/Customer.h"
#include "park/model/FactoryInfo.h"
#include "park/model/RobotInfo.h"
#include "park/scene/Factory.h"
#include "park/scene/Producer.h"
#include "park/scene/ProducerBlock.h"
#include "park/scene/SceneLook.h"
#include "park/skins/SkinLogic.h"

namespace Tidewell {
namespace {

using engine::Vec3;

// Skin ids run on across the slots, while the model's children count from 0 in each container: a
// cloth with id 11 shows child 2, shoes with id 20 also child 2.
constexpr int kClothOffset = 9;
constexpr int kShoesOffset = 18;

// Searched for the next seat after serving an A or B seat, so an attendant can go from one of
// these blocks to the other without returning to an idle point.
const std::vector<ProducerType> kPoolTypes{ProducerType::A, ProducerType::B};
const std::vector<ProducerType> kCarTypes{ProducerType::C};

void Show(engine::SceneObject& container, int variant) {
  std::size_t shown = 0;
  // An index outside the children falls back to child 0: with 5 children, variant 5 logs the error
  // and shows the first. An empty container logs too and shows nothing.
  if (variant >= 0 && static_cast<std::size_t>(variant) < container.childCount()) {
    shown = static_cast<std::size_t>(variant);
  } else {
    engine::Log::Error(engine::Culture::Format("Cashier {0} has no variant {1} ({2} children)", container.name(),
                                               variant, container.childCount()));
  }
  for (std::size_t i = 0; i < container.childCount(); ++i) container.GetChild(i).SetActive(i == shown);
}

int Variant(const SkinInfo* worn, int offset) { return worn ? worn->mSkinID() - offset : 0; }

ProducerType TypeOf(const Producer& seat) {
  const ProducerInfo* record = seat.mProducerInfo();
  // A seat without a record counts as type A, so callers get a usable type and no null check.
  return record ? record->mProducerType() : ProducerType::A;
}

// The first attendant's worn items, hat, cloth and shoes; null where nothing is worn.
std::array<const SkinInfo*, 3> WornItems() {
  const SkinLogic* skins = SkinLogic::Current();
  // The empty braces give three nulls, so callers need only their check per item.
  if (!skins) return {};
  return {skins->mCurHat(), skins->mCurCloth(), skins->mCurShoes()};
}

}  // namespace

void Cashier::BindFields(engine::TemplateFields& fields) {
  fields("mAnimator", mAnimator);
  fields("mHats", mHats);
  fields("mClothes", mClothes);
  fields("mShoesLeft", mShoesLeft);
  fields("mShoesRight", mShoesRight);
  fields("mUIContainer", mUIContainer);
  fields("mProgress", mProgress);
  fields("mRotationTime", mMotion.mRotationTime);
}

// Each key is a CashierState member name plus the handler suffix, so renaming a state means
// renaming its keys here. None has no handlers.
Pebblekit::StateHandlerTable<Cashier> Cashier::StateHandlers() {
  return {{"Idle_EnterState", &Cashier::Idle_EnterState},
          {"Idle_SuperUpdate", &Cashier::Idle_SuperUpdate},
          {"Serve_EnterState", &Cashier::Serve_EnterState},
          {"Serve_SuperUpdate", &Cashier::Serve_SuperUpdate},
          {"Wait_EnterState", &Cashier::Wait_EnterState},
          {"Wait_SuperUpdate", &Cashier::Wait_SuperUpdate},
          {"DirectMove_EnterState", &Cashier::DirectMove_EnterState},
          {"DirectMove_SuperUpdate", &Cashier::DirectMove_SuperUpdate},
          {"Move_EnterState", &Cashier::Move_EnterState},
          {"Move_SuperUpdate", &Cashier::Move_SuperUpdate}};
}

void Cashier::SetData(Factory& factory, RobotInfo& robotInfo, bool isNew) {
  mFactory_ = &factory;
  mRobotInfo_ = &robotInfo;
  // The object comes from a pool, so references from an earlier use are dropped before anything
  // reads them.
  mProducer_.Reset();
  mCustomer_.Reset();
  HideProgress();
  ReserveIdlePoint();
  const engine::SceneObject* idle = mIdlePoint_.Get();
  if (!idle) engine::Log::Error("Cashier " + name() + " found no free idle point; it stays where it is");
  if (isNew && idle) {
    Change2Move(idle->position(), CashierState::Idle);
  } else {
    // The position is set before Idle is entered, because Idle's enter handler measures the
    // distance to the idle point and would otherwise start a walk there.
    if (idle) {
      sceneObject().SetPosition(idle->position());
      AgentMotion::SetYaw(sceneObject(), kBuiltYaw);
    }
    ChangeState(CashierState::Idle);
  }
  RefreshSkinByFirst();
}

void Cashier::ClearData() {
  ChangeState(CashierState::None);
  mWalkDownFirst = false;
  mFactory_ = nullptr;
  mRobotInfo_ = nullptr;
  mProducer_.Reset();
  mCustomer_.Reset();
  mIdlePoint_.Reset();
  mHoldsIdlePoint = false;
  mPassTime = 0.0f;
  HideProgress();
  // Recycling comes last, once nothing here still refers to the park.
  ObjectPool::Instance().Recycle(&sceneObject(), true);
}

void Cashier::LogicUpdate() {
  // The state runs first because a walking step refreshes mMoveSpeedUpRatio through GetMoveSpeed,
  // and the animation speed below uses it. With a multiplier of 2 and a ratio of 1.25 the walk
  // animation plays at 2.5, other states at 2.
  StateUpdate();
  if (engine::SceneObject* panel = mUIContainer.Get()) FaceCamera(*panel);
  if (engine::Animator* animator = mAnimator.Get()) {
    const float m = SpeedMulti();
    const float speed = mCashierState == CashierState::Move ? m * mMoveSpeedUpRatio : m;
    if (animator->speed() != speed) animator->SetSpeed(speed);
  }
}

void Cashier::ChangeState(CashierState state) {
  mCashierState = state;
  SetCurrentState(state);
}

// Target and next state are stored before the change, so they are in place when the Move handlers
// run.
void Cashier::Change2Move(Vec3 target, CashierState next) {
  mTarget = target;
  mNextState = next;
  ChangeState(CashierState::Move);
}

// The follow-up state has its own field because mNextState is taken by DirectMove while the
// attendant first walks to start. The points stored in mMotion survive that walk, which touches
// only the navigation path.
void Cashier::Change2DirectMove(CashierState next, Vec3 start, Vec3 mid, Vec3 final) {
  mStateAfterDirectMove = next;
  mMotion.BeginDirectMove(mid, final);
  if (AgentMotion::Within(sceneObject().position(), start, AgentMotion::kDirectStartDis)) {
    ChangeState(CashierState::DirectMove);
  } else {
    Change2Move(start, CashierState::DirectMove);
  }
}

Producer* Cashier::mProducer() const { return mProducer_.Get(); }

Customer* Cashier::mCustomer() const { return mCustomer_.Get(); }

float Cashier::SpeedMulti() const { return mFactory_ ? mFactory_->SpeedMulti() : 1.0f; }

bool Cashier::IsFirstCashier() const { return mRobotInfo_ && mRobotInfo_->mIsFirstCashier; }

// Skin bonuses add up on the base speed and don't compound: speed 2 with bonuses 0.1 and 0.2 gives
// 2.6 and a ratio of 1.3. Without a positive base speed the ratio is 1, which avoids a division by
// zero.
float Cashier::GetMoveSpeed() {
  const float speed = mRobotInfo_ ? mRobotInfo_->mMoveSpeed() : 0.0f;
  float total = speed;
  if (IsFirstCashier()) {
    for (const SkinInfo* item : WornItems()) {
      if (item && item->mSkinBuffType == SkinBuffType::MoveFaster) total += speed * item->GetBuffVal();
    }
  }
  mMoveSpeedUpRatio = speed > 0.0f ? total / speed : 1.0f;
  return total;
}

// Chances and cuts are summed over the worn items. With 10 seconds and cuts of 0.2 and 0.3 the
// result is 5 seconds.
float Cashier::SetProducerSecs() {
  Producer* seat = mProducer();
  const ProducerInfo* record = seat ? seat->mProducerInfo() : nullptr;
  const float secs = record ? record->ProduceSecs() : 0.0f;
  if (!IsFirstCashier()) return secs;
  const auto worn = WornItems();
  if (!worn[0] && !worn[1] && !worn[2]) return secs;
  float chance = 0.0f;
  float cut = 0.0f;
  for (const SkinInfo* item : worn) {
    if (!item) continue;
    if (item->mSkinBuffType == SkinBuffType::Goldfinger) chance += item->GetBuffVal();
    if (item->mSkinBuffType == SkinBuffType::ProducerFaster) cut += secs * item->GetBuffVal();
  }
  // One draw decides for the summed chance: items of 0.1 and 0.05 give a single try at 0.15. A hit
  // makes the ride time 0 and skips the cuts.
  const float draw = engine::Random::value();
  if (chance > 0.0f && draw <= chance) return 0.0f;
  if (cut <= 0.0f) return secs;
  // Cuts adding up to more than the whole time would go below zero, so the result stops at 0.
  return secs - cut < 0.0f ? 0.0f : secs - cut;
}

bool Cashier::MoveByNav() {
  return mMotion.MoveByNav(sceneObject(), mTarget, GetMoveSpeed() * engine::Time::frameDelta(), SpeedMulti(),
                           AgentMotion::Aim::Full);
}

void Cashier::SetOrientation(Vec3 target) { mMotion.SetOrientation(sceneObject(), target, SpeedMulti()); }

void Cashier::SetProgress(float value) {
  // The panel is hidden at both ends. A ride time of 0 makes the caller's quotient infinite or not
  // a number, and both fail this test too.
  const bool shown = value > 0.0f && value < 1.0f;
  SetShown(mUIContainer, shown);
  if (engine::Image* bar = mProgress.Get(); bar && shown) bar->SetFillLevel(value);
}

void Cashier::HideProgress() { SetShown(mUIContainer, false); }

// Seats and idle points.

bool Cashier::CheckProducer() {
  Producer* seat = mFactory_ ? mFactory_->GetProducerForCashier() : nullptr;
  if (!seat) return false;
  // The seat must be taken before setting off, since DirectMove_EnterState reads it through
  // mProducer.
  TakeSeat(*seat);
  SetOffFor(*seat, false);
  return true;
}

void Cashier::TakeSeat(Producer& seat) {
  seat.mCashier = this;
  mProducer_ = &seat;
  // The type is kept apart from the seat so that GoBack can still find the block after the seat
  // reference is dropped.
  mServedType = TypeOf(seat);
  mCustomer_ = seat.mCustomer;
  FreeIdlePoint();
}

// Chooses the route. A C seat is reached by navigation alone; a seat in the block the attendant
// already stands on by a straight walk; other seats by navigation to the block's foot, then
// straight over the landing to the serve point. A missing foot point falls back to the current
// position, a missing landing to the foot. mFactory_ must be set.
void Cashier::SetOffFor(Producer& seat, bool fromSeat) {
  const Vec3 here = sceneObject().position();
  const Vec3 servePoint = AgentMotion::PositionOr(seat.mCashierServePoint, here);
  if (TypeOf(seat) == ProducerType::C) {
    Change2Move(servePoint, CashierState::Serve);
    return;
  }
  if (fromSeat) {
    // With start and middle both at the current position, the straight walk begins at once and its
    // first step only switches the target to the serve point.
    Change2DirectMove(CashierState::Serve, here, here, servePoint);
    return;
  }
  const ProducerBlock* block = mFactory_->GetBlock(TypeOf(seat));
  const Vec3 foot = block ? AgentMotion::PositionOr(block->mReadyWalkUpPoint, here) : here;
  const Vec3 landing = block ? AgentMotion::PositionOr(block->mLandingPoint, foot) : foot;
  Change2DirectMove(CashierState::Serve, foot, landing, servePoint);
}

void Cashier::ReserveIdlePoint() {
  mIdlePoint_ = mFactory_ ? mFactory_->GetCashierIdlePos() : nullptr;
  // The flag is kept beside the reference because the reference stays set after the point is
  // freed.
  mHoldsIdlePoint = mIdlePoint_.Get() != nullptr;
}

void Cashier::FreeIdlePoint() {
  // Only a point held now: one freed before may already be another attendant's.
  if (mHoldsIdlePoint && mFactory_) mFactory_->SetIdlePosUsage(mIdlePoint_.Get(), false);
  mHoldsIdlePoint = false;
}

void Cashier::Abandon(bool onBlock) {
  // The seat is told first, while the reference to it still exists.
  if (Producer* seat = mProducer()) seat->RemoveCashier(*this);
  mProducer_.Reset();
  mCustomer_.Reset();
  mWalkDownFirst = false;
  HideProgress();
  GoBack(onBlock);
}

void Cashier::GoBack(bool onBlock) {
  // The point is reserved even when the walk first leads down the block: that walk ends at the
  // foot in Idle, whose enter handler then walks on to the reserved point.
  ReserveIdlePoint();
  const engine::SceneObject* idle = mIdlePoint_.Get();
  const ProducerBlock* block = mFactory_ ? mFactory_->GetBlock(mServedType) : nullptr;
  if (onBlock && mServedType != ProducerType::C && block) {
    const Vec3 here = sceneObject().position();
    const Vec3 landing = AgentMotion::PositionOr(block->mLandingPoint, here);
    Change2DirectMove(CashierState::Idle, here, landing, AgentMotion::PositionOr(block->mReadyWalkUpPoint, landing));
  } else if (idle) {
    Change2Move(idle->position(), CashierState::Idle);
  } else {
    ChangeState(CashierState::Idle);
  }
}

// States.

void Cashier::Idle_EnterState() {
  EnterIdleAni();
  mProducer_.Reset();
  mCustomer_.Reset();
  const engine::SceneObject* idle = mIdlePoint_.Get();
  // Finishes a return that ended away from the idle point. At multiplier 1, an attendant 4 units
  // away walks on, while one within 1 unit stays where it is.
  if (mHoldsIdlePoint && idle && Vec3::Distance(sceneObject().position(), idle->position()) > SpeedMulti()) {
    Change2Move(idle->position(), CashierState::Idle);
  }
}

void Cashier::Idle_SuperUpdate() { CheckProducer(); }

void Cashier::Serve_EnterState() {
  EnterServeAni();
  // Fixed once per service, so the luck draw of the skins is made on entry and not on each frame.
  mCurProduceSecs = SetProducerSecs();
  mIsTriggerCarStart = false;
  mPassTime = 0.0f;
  FaceSeat();
}

void Cashier::FaceSeat() {
  const Producer* seat = mProducer();
  const Vec3 here = sceneObject().position();
  mFaceTarget = seat ? AgentMotion::PositionOr(seat->mCustomerServePoint, here) : here;
  mVisitorSpot = seat ? AgentMotion::PositionOr(seat->mCustomerWalkPoint, here) : here;
}

void Cashier::Serve_SuperUpdate() {
  Producer* seat = mProducer();
  Customer* visitor = mCustomer();
  // The seat may have lost its visitor or received another one; the time worked so far then counts
  // for nothing and the attendant leaves.
  if (!seat || !visitor || seat->mCustomer != visitor) {
    Abandon(true);
    return;
  }
  const bool car = TypeOf(*seat) == ProducerType::C;
  if (car) {
    AgentMotion::SetYaw(sceneObject(), kCarSeatYaw);
  } else {
    SetOrientation(mFaceTarget);
  }
  // Until the visitor is near the seat, neither the car nor the clock starts.
  if (Vec3::Distance(visitor->sceneObject().position(), mVisitorSpot) > kVisitorAtSeat) return;
  // The flag limits CarBack to one call per service, though this code runs each frame.
  if (car && !mIsTriggerCarStart) {
    mIsTriggerCarStart = true;
    seat->CarBack();
  }
  // The clock runs faster with the multiplier: a 10 second ride at multiplier 2 is done after 5
  // seconds.
  mPassTime += engine::Time::frameDelta() * SpeedMulti();
  SetProgress(mPassTime / mCurProduceSecs);
  // A visitor not yet in WaitServe holds the ride back; the clock runs on past the end, and the
  // ride starts on the first frame the visitor is ready.
  if (mPassTime >= mCurProduceSecs && visitor->mCustomerState == CustomerState::WaitServe) {
    visitor->Change2Serve();
    ChangeState(CashierState::Wait);
  }
}

void Cashier::Wait_EnterState() {
  ResetAni();
  mPassTime = 0.0f;
  // Read again for this state, since Wait keeps turning the attendant toward mFaceTarget.
  FaceSeat();
}

void Cashier::Wait_SuperUpdate() {
  Producer* seat = mProducer();
  Customer* visitor = mCustomer();
  if (!seat) {
    Abandon(true);
    return;
  }
  SetOrientation(mFaceTarget);
  // A visitor gone meanwhile counts as riding: the attendant moves on.
  if (visitor && seat->mCustomer == visitor && visitor->mCustomerState != CustomerState::Serve) return;
  const Vec3 here = sceneObject().position();
  // The old seat is released before the search for the next one. The local seat pointer stays in
  // use below, because TakeSeat replaces mProducer_.
  seat->RemoveCashier(*this);
  const ProducerType served = TypeOf(*seat);
  const bool pool = served == ProducerType::A || served == ProducerType::B;
  if (Producer* next = mFactory_ ? mFactory_->GetProducerForCashier(pool ? kPoolTypes : kCarTypes) : nullptr) {
    TakeSeat(*next);
    if (TypeOf(*next) == served || served == ProducerType::C) {
      // Within the same block the attendant walks straight across; a C seat takes the navigation
      // route whatever this flag says.
      SetOffFor(*next, TypeOf(*next) == served);
    } else {
      // A seat of another block: down this block first, then on as from the ground.
      mWalkDownFirst = true;
      const ProducerBlock* block = mFactory_->GetBlock(served);
      const Vec3 landing = block ? AgentMotion::PositionOr(block->mLandingPoint, here) : here;
      // The follow-up state Serve is not entered at the end of this walk: mWalkDownFirst makes
      // DirectMove_SuperUpdate set off for the new seat instead.
      Change2DirectMove(CashierState::Serve, here, landing,
                        block ? AgentMotion::PositionOr(block->mReadyWalkUpPoint, landing) : landing);
    }
    return;
  }
  // GoBack starts its straight walk from the current position, so the attendant is first put
  // exactly on the serve point, if the seat has one.
  sceneObject().SetPosition(AgentMotion::PositionOr(seat->mCashierServePoint, here));
  GoBack(true);
}

void Cashier::DirectMove_EnterState() {
  const Producer* seat = mProducer();
  const ProducerBlock* block = seat && mFactory_ ? mFactory_->GetBlock(TypeOf(*seat)) : nullptr;
  const bool climbing = seat && TypeOf(*seat) == ProducerType::C && block && block->mLandingPoint.Get() &&
                        mMotion.mDirectMoveMidPos == block->mLandingPoint.Get()->position();
  if (climbing) {
    EnterClimbAni();
  } else {
    EnterWalkAni();
  }
}

void Cashier::DirectMove_SuperUpdate() {
  const float m = SpeedMulti();
  // The arrival distance grows with the multiplier, 0.1 at 1 and 0.2 at 2, while the frame's step
  // comes from the walking speed.
  if (!mMotion.StepDirectMove(sceneObject(), GetMoveSpeed() * engine::Time::frameDelta(), m * 0.1f, m)) return;
  // The flag is read and cleared in one go; left set, the end of the next straight walk would be
  // taken for another walk down.
  if (!std::exchange(mWalkDownFirst, false)) {
    ChangeState(mStateAfterDirectMove);
  } else if (Producer* seat = mProducer()) {
    SetOffFor(*seat, false);
  } else {
    // The seat vanished during the walk down. The attendant is already at the foot of the block,
    // so it goes back without walking down again.
    Abandon(false);
  }
}

void Cashier::Move_EnterState() {
  EnterWalkAni();
  // Without the reset the walk would go on along the corners of the previous one.
  mMotion.ResetPath();
}

void Cashier::Move_SuperUpdate() {
  // On the way back a waiting seat is taken at once; the walk of this frame then is the new one's.
  if (mNextState == CashierState::Idle && CheckProducer()) return;
  if (MoveByNav()) ChangeState(mNextState);
}

// Looks.

void Cashier::RefreshSkinByFirst() {
  if (IsFirstCashier()) RefreshBySkin();
}

void Cashier::RefreshBySkin() {
  const SkinLogic* skins = SkinLogic::Current();
  // An empty slot gives variant 0 whatever its offset, so taking an item off brings back the bare
  // look on the next refresh.
  SelectHat(Variant(skins ? skins->mCurHat() : nullptr, 0));
  SelectCloth(Variant(skins ? skins->mCurCloth() : nullptr, kClothOffset));
  SelectShoes(Variant(skins ? skins->mCurShoes() : nullptr, kShoesOffset));
}

void Cashier::SelectHat(int variant) {
  if (engine::SceneObject* hats = mHats.Get()) Show(*hats, variant);
}

void Cashier::SelectCloth(int variant) {
  if (engine::SceneObject* clothes = mClothes.Get()) Show(*clothes, variant);
}

void Cashier::SelectShoes(int variant) {
  engine::SceneObject* left = mShoesLeft.Get();
  engine::SceneObject* right = mShoesRight.Get();
  if (!left || !right || left->childCount() != right->childCount()) return;
  Show(*left, variant);
  Show(*right, variant);
}

// Animation.

void Cashier::SetAni(const char* name) {
  // The animator is used without a check here, so each caller tests it first. A bool parameter
  // added to the animator must join this list, or it would stay true beside the next one.
  AgentMotion::SetOnlyBool(*mAnimator.Get(), {"idle1", "idle2", "walk", "serve", "climb", "show"}, name);
}

void Cashier::ResetAni() {
  // With no name all the parameters go false, which ends the serve animation while the attendant
  // waits.
  if (mAnimator.Get()) SetAni(nullptr);
}

void Cashier::EnterIdleAni() {
  if (!mAnimator.Get()) return;
  SetAni(engine::Random::Range(0, 2) == 0 ? "idle1" : "idle2");
}

void Cashier::EnterServeAni() {
  if (mAnimator.Get()) SetAni("serve");
}

void Cashier::EnterWalkAni() {
  if (mAnimator.Get()) SetAni("walk");
}

void Cashier::EnterClimbAni() {
  if (mAnimator.Get()) SetAni("climb");
}

}  // namespace Tidewell
