/*
 * Runs the gate keeper as a loop of Search, Move and Open. Search asks the factory for a counter
 * and gives Move a target plus the state to enter on arrival; Open times the sale, ends the head
 * customer's query and returns to Search. mCounter_ carries the chosen counter from Search through
 * the walk into Open, and entering Search clears it. SetData has to run before the loop can do
 * anything, since it supplies the factory and enters the first state.
 */
#include "park/agents/GateKeeper.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "park/agents/Counter.h"
#include "park/agents/Customer.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ParkSeams.h"
#include "park/scene/Factory.h"
#include "park/scene/SceneLook.h"

namespace Tidewell {
namespace {

// While no head waits the gate keeper goes back once it stands farther than this x the speed multiplier
// from where it was built.
constexpr float kBornReach = 0.5f;

}  // namespace

void GateKeeper::BindFields(engine::TemplateFields& fields) {
  fields("mAnimator", mAnimator);
  fields("mUIContainer", mUIContainer);
  fields("mProgress", mProgress);
  fields("mRotationTime", mMotion.mRotationTime);
}

Pebblekit::StateHandlerTable<GateKeeper> GateKeeper::StateHandlers() {
  // Each key is a state's name plus the handler's suffix, so renaming a state means changing its
  // strings here too. None and End have no handlers.
  return {
      {"Search_EnterState", &GateKeeper::Search_EnterState}, {"Search_SuperUpdate", &GateKeeper::Search_SuperUpdate},
      {"Open_EnterState", &GateKeeper::Open_EnterState},     {"Open_SuperUpdate", &GateKeeper::Open_SuperUpdate},
      {"Move_EnterState", &GateKeeper::Move_EnterState},     {"Move_SuperUpdate", &GateKeeper::Move_SuperUpdate}};
}

void GateKeeper::SetData(Factory& factory) {
  mFactory_ = &factory;
  // The home position is read at this moment, so the object must already stand in its place when
  // SetData is called.
  mBornPos = sceneObject().position();
  ChangeState(GateKeeperState::Search);
}

void GateKeeper::LogicUpdate() {
  StateUpdate();
  if (engine::SceneObject* panel = mUIContainer.Get()) FaceCamera(*panel);
}

void GateKeeper::ChangeState(GateKeeperState state) {
  mGateKeeperState = state;
  SetCurrentState(state);
}

// Target and follow-up state are stored before the switch, so Move finds both from its first
// update on.
void GateKeeper::Change2Move(engine::Vec3 target, GateKeeperState next) {
  mTarget = target;
  mNext = next;
  ChangeState(GateKeeperState::Move);
}

float GateKeeper::SpeedMulti() const { return mFactory_ ? mFactory_->SpeedMulti() : 1.0f; }

float GateKeeper::mMoveSpeed() const { return kWalkSpeed * SpeedMulti(); }

// The speed multiplier is left out here because Open applies it to the elapsed time. With a park
// time of 3 s and a vault effect of 2 the result is 1.5 s; 0.15 s would become 0.075 s and is
// raised to 0.1 s. That floor also keeps the divisor of the progress value above zero.
float GateKeeper::QuerySecs() const {
  FactoryInfo* park = mFactory_ ? mFactory_->mFacInfo() : nullptr;
  float secs = park ? park->mCashierQuerySecs() : kMinQuerySecs;
  const IVaultReads& vaults = ParkSeams::Vaults();
  if (vaults.IsUnlocked(VaultType::SpeedUpOrderTime)) {
    const float effect = vaults.mEffectVal(VaultType::SpeedUpOrderTime);
    // An effect of zero or less leaves the time unchanged, which avoids a division by zero.
    if (effect > 0.0f) secs /= effect;
  }
  return secs < kMinQuerySecs ? kMinQuerySecs : secs;
}

// True means arrived, which is what Move waits for. At multiplier 2 and a 0.02 s frame the step is
// 4 x 2 x 0.02 = 0.16 units.
bool GateKeeper::MoveByNav() {
  return mMotion.MoveByNav(sceneObject(), mTarget, mMoveSpeed() * engine::Time::frameDelta(), SpeedMulti(),
                           AgentMotion::Aim::Horizontal);
}

void GateKeeper::SetOrientation(engine::Vec3 target) { mMotion.SetOrientation(sceneObject(), target, SpeedMulti()); }

void GateKeeper::SetProgress(float value) {
  // The last frame of a sale passes 1 or more, so the same call that ends the bar also hides the
  // panel.
  const bool shown = value > 0.0f && value < 1.0f;
  SetShown(mUIContainer, shown);
  if (engine::Image* bar = mProgress.Get(); bar && shown) bar->SetFillLevel(value);
}

void GateKeeper::HideProgress() { SetShown(mUIContainer, false); }

void GateKeeper::Search_EnterState() {
  EnterIdleAni();
  mCounter_ = nullptr;
  HideProgress();
}

void GateKeeper::Search_SuperUpdate() {
  if (!mFactory_) return;
  if (Counter* counter = mFactory_->GetCounterForGateKeeper()) {
    mCounter_ = counter;
    // A counter without a cashier point is approached at its own position.
    const engine::SceneObject* point = counter->mCashierPoint.Get();
    Change2Move(point ? point->position() : counter->sceneObject().position(), GateKeeperState::Open);
    return;
  }
  // At multiplier 2 the reach is 1 unit, so a keeper 0.8 away stays put, while at multiplier 1 it
  // walks back.
  if (!AgentMotion::Within(sceneObject().position(), mBornPos, SpeedMulti() * kBornReach)) {
    Change2Move(mBornPos, GateKeeperState::Search);
  }
}

void GateKeeper::Open_EnterState() {
  EnterOpenAni();
  mPassTime = 0.0f;
  // Fixed for the whole sale, so a vault unlocked halfway affects the next one only. The speed
  // multiplier, in contrast, is read again every frame.
  mCurQuerySecs = QuerySecs();
  const engine::SceneObject* place = mCounter_ ? mCounter_->mCustomerPoint.Get() : nullptr;
  mFaceTarget = place ? place->position() : sceneObject().position();
}

void GateKeeper::Open_SuperUpdate() {
  // A head that is gone or no longer waits is sold nothing.
  Customer* head = mCounter_ ? mCounter_->mCustomer() : nullptr;
  if (!head || !head->mIsWaitingQuery) {
    ChangeState(GateKeeperState::Search);
    return;
  }
  SetOrientation(mFaceTarget);
  // Time runs faster with the park: a 3 s query at multiplier 2 is done after 1.5 s of frame time.
  mPassTime += engine::Time::frameDelta() * SpeedMulti();
  SetProgress(mPassTime / mCurQuerySecs);
  if (mPassTime < mCurQuerySecs) return;
  mCounter_->PlayOpenDoorAni();
  head->EndQuery();
  ChangeState(GateKeeperState::Search);
}

void GateKeeper::Move_EnterState() {
  EnterWalkAni();
  mMotion.ResetPath();
}

void GateKeeper::Move_SuperUpdate() {
  if (MoveByNav()) ChangeState(mNext);
}

void GateKeeper::SetAni(const char* name) {
  // Dereferences the animator unchecked, so callers test it first.
  AgentMotion::SetOnlyBool(*mAnimator.Get(), {"idle1", "idle2", "walk", "serve"}, name);
}

void GateKeeper::ResetAni() {
  if (mAnimator.Get()) SetAni(nullptr);
}

void GateKeeper::EnterIdleAni() {
  if (!mAnimator.Get()) return;
  SetAni(engine::Random::Range(0, 2) == 0 ? "idle1" : "idle2");
}

void GateKeeper::EnterOpenAni() {
  if (mAnimator.Get()) SetAni("serve");
}

void GateKeeper::EnterWalkAni() {
  if (mAnimator.Get()) SetAni("walk");
}

}  // namespace Tidewell
