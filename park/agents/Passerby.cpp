/*
 * Alternates between standing at an idle point and walking to the next, with mIsMoving choosing
 * the branch in LogicUpdate. While it stands, mPassTime counts up to a randomly drawn mIdleTime.
 * The factory tracks which points are taken, so a point is given back before another is requested.
 * Until SetData has supplied the factory, updates do nothing.
 */
#include "park/agents/Passerby.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "park/model/FactoryInfo.h"
#include "park/scene/Factory.h"

namespace Tidewell {
namespace {

constexpr float kFirstIdleMin = 5.0f;
constexpr float kFirstIdleMax = 10.0f;
constexpr float kIdleMin = 5.0f;
constexpr float kIdleMax = 15.0f;

}  // namespace

void Passerby::BindFields(engine::TemplateFields& fields) {
  fields("mMoveSpeed", mMoveSpeed);
  fields("mRotationTime", mMotion.mRotationTime);
}

void Passerby::SetData(Factory& factory) {
  mFactory_ = &factory;
  mAnimator_ = sceneObject().GetComponent<engine::Animator>();
  // The animator may sit on a child object instead of this one.
  if (!mAnimator_.Get()) mAnimator_ = sceneObject().FindComponentBelow<engine::Animator>(true);
  mIdleTime = engine::Random::Range(kFirstIdleMin, kFirstIdleMax);
  mPassTime = 0.0f;
  mIsMoving = false;
  mIdlePoint_ = factory.GetPasserbyIdlePos();
  engine::SceneObject* idle = mIdlePoint_.Get();
  if (!idle) {
    engine::Log::Error("Passerby " + sceneObject().name() + " found no free idle point");
    return;
  }
  sceneObject().SetPosition(idle->position());
  AgentMotion::SetYaw(sceneObject(), engine::Random::Range(0.0f, 360.0f));
}

float Passerby::SpeedMulti() const { return mFactory_ ? mFactory_->SpeedMulti() : 1.0f; }

void Passerby::LogicUpdate() {
  if (!mFactory_) return;
  const float frameDelta = engine::Time::frameDelta();
  if (mIsMoving) {
    const engine::SceneObject* idle = mIdlePoint_.Get();
    if (!idle) {
      // The target point is gone. mPassTime still exceeds mIdleTime from before the walk, so the
      // next update asks for another point at once.
      mIsMoving = false;
      return;
    }
    const engine::Vec3 target = idle->position();
    const engine::Vec3 position = sceneObject().position();
    mMotion.Turn(sceneObject(), position, target, SpeedMulti(), AgentMotion::Aim::Horizontal);
    // MoveTowards does not overshoot the target. At speed 2 a 0.05 s frame moves 0.1 units; the
    // park's speed multiplier affects only the turning.
    const engine::Vec3 stepped = engine::Vec3::MoveTowards(position, target, mMoveSpeed * frameDelta);
    sceneObject().SetPosition(stepped);
    // Arrival leaves it up to about 0.2 units short of the point, without snapping onto it.
    if (AgentMotion::Within(stepped, target, kArriveDis)) {
      EnterIdleAni();
      mIdleTime = engine::Random::Range(kIdleMin, kIdleMax);
      mPassTime = 0.0f;
      mIsMoving = false;
    }
    return;
  }
  mPassTime += frameDelta;
  if (mPassTime <= mIdleTime) return;
  // Freed before the request, so the point it stands on is itself a candidate and may be handed
  // straight back.
  mFactory_->SetPasserbyIdlePosUsage(mIdlePoint_.Get(), false);
  engine::SceneObject* next = mFactory_->GetPasserbyIdlePos();
  if (!next) {
    // Nothing free, not even the point just left: it stands on, holding that point again.
    mFactory_->SetPasserbyIdlePosUsage(mIdlePoint_.Get(), true);
    // mIdleTime is kept, so the next try comes after the same wait again, for example another 7 s.
    mPassTime = 0.0f;
    return;
  }
  mIdlePoint_ = next;
  EnterWalkAni();
  mIsMoving = true;
}

void Passerby::SetOrientation(engine::Vec3 target) { mMotion.SetOrientation(sceneObject(), target, SpeedMulti()); }

// Needs an animator; the callers check for one first.
void Passerby::SetAni(const char* name) { AgentMotion::SetOnlyBool(*mAnimator_.Get(), {"idle", "walk"}, name); }

void Passerby::ResetAni() {
  if (mAnimator_.Get()) SetAni(nullptr);
}

void Passerby::EnterIdleAni() {
  if (!mAnimator_.Get()) return;
  SetAni(engine::Random::Range(0, 2) == 0 ? "idle" : nullptr);
}

void Passerby::EnterWalkAni() {
  if (mAnimator_.Get()) SetAni("walk");
}

}  // namespace Tidewell
