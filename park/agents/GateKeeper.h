#pragma once
// The park's gate keeper, part of the park template: it walks to the first counter whose head visitor
// waits, works the query time there and sells the ticket (the visitor pays its block's ticket price), and
// waits near where it stood when the park was built while no visitor waits.

#include "engine/anim/Animator.h"
#include "engine/core/EnumTable.h"
#include "engine/math/Vec3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/Image.h"
#include "framework/statemachine/TQStateMachine.h"
#include "park/agents/AgentMotion.h"

namespace Tidewell {

class Counter;
class Factory;

TIDEWELL_ENUM(GateKeeperState, int, None = 0, Search = 1, Open = 2, Move = 3, End = 4)

class GateKeeper : public Pebblekit::TQStateMachine<GateKeeper, GateKeeperState> {
 public:
  static constexpr float kMinQuerySecs = 0.1f;
  static constexpr float kWalkSpeed = 4.0f;

  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::SceneObject> mUIContainer;
  engine::Ref<engine::Image> mProgress;

  void BindFields(engine::TemplateFields& fields);
  static Pebblekit::StateHandlerTable<GateKeeper> StateHandlers();

  // Remembers the view and where it stands now, state Search.
  void SetData(Factory& factory);
  void LogicUpdate();

  void ChangeState(GateKeeperState state);
  void Change2Move(engine::Vec3 target, GateKeeperState next);
  bool MoveByNav();
  void SetOrientation(engine::Vec3 target);
  // The panel shown with the bar filled to value while it lies strictly between 0 and 1, else hidden.
  void SetProgress(float value);
  void HideProgress();

  void ResetAni();
  void EnterIdleAni();
  void EnterOpenAni();
  void EnterWalkAni();

  // 4 x the park's speed multiplier.
  float mMoveSpeed() const;
  // The query time of a sale: the park's gate time, divided by the order-time vault when unlocked, at
  // least 0.1 s.
  float QuerySecs() const;

  Factory* mFactory() const { return mFactory_; }
  Counter* mCounter() const { return mCounter_; }

  GateKeeperState mGateKeeperState = GateKeeperState::None;
  float mPassTime = 0.0f;
  engine::Vec3 mBornPos;
  float mCurQuerySecs = 0.0f;
  engine::Vec3 mTarget;
  GateKeeperState mNext = GateKeeperState::None;
  AgentMotion mMotion;

 private:
  void Search_EnterState();
  void Search_SuperUpdate();
  void Open_EnterState();
  void Open_SuperUpdate();
  void Move_EnterState();
  void Move_SuperUpdate();

  float SpeedMulti() const;
  void SetAni(const char* name);

  Factory* mFactory_ = nullptr;
  Counter* mCounter_ = nullptr;
  // The counter's head place, faced while selling.
  engine::Vec3 mFaceTarget;
};

inline const engine::ComponentRegistrar<GateKeeper> registerGateKeeper;

}  // namespace Tidewell
