#pragma once
// A decorative passer-by of the park template: it stands at an idle point for a while, then walks in a
// straight line to another free idle point, and so on. It always holds the one idle point it stands at
// or walks to; without a free point at the park's build it stays where it is.

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"
#include "park/agents/AgentMotion.h"

namespace Tidewell {

class Factory;

class Passerby : public engine::Component {
 public:
  static constexpr float kArriveDis = 0.2f;

  // Walking speed, units per second.
  float mMoveSpeed = 2.0f;

  void BindFields(engine::TemplateFields& fields);

  // Finds its animator, reserves a random free idle point and stands on it with a random yaw.
  void SetData(Factory& factory);
  void LogicUpdate();
  void SetOrientation(engine::Vec3 target);

  void ResetAni();
  void EnterIdleAni();
  void EnterWalkAni();

  Factory* mFactory() const { return mFactory_; }
  engine::SceneObject* mIdlePoint() const { return mIdlePoint_.Get(); }
  engine::Animator* mAnimator() const { return mAnimator_.Get(); }

  bool mIsMoving = false;
  float mIdleTime = 0.0f;
  float mPassTime = 0.0f;
  AgentMotion mMotion;

 private:
  float SpeedMulti() const;
  void SetAni(const char* name);

  Factory* mFactory_ = nullptr;
  engine::Ref<engine::Animator> mAnimator_;
  engine::Ref<engine::SceneObject> mIdlePoint_;
};

inline const engine::ComponentRegistrar<Passerby> registerPasserby;

}  // namespace Tidewell
