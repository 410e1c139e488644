#pragma once
// A two-step merge animation: the balls first gather on a ring around a target point, then spiral into
// it, turning more slowly as they close in. The owner calls LogicUpdate every frame; once the animation
// has run its time every later call reports the finish instead of moving the balls.

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class MergeAnimProxy {
 public:
  using FinishCallback = engine::Delegate<void(MergeAnimProxy&)>;
  using BallList = std::vector<engine::Ref<engine::SceneObject>>;

  static constexpr engine::Vec3 kDefaultTarget{0.0f, 10.0f, 0.0f};
  static constexpr engine::Vec3 kDefaultAxis{0.0f, 1.0f, 0.0f};
  static constexpr engine::Vec3 kDefaultStartDir{1.0f, 0.0f, 0.0f};
  static constexpr float kDefaultRotationSpeed = 1500.0f;
  static constexpr float kDefaultRotationDis = 1.0f;
  static constexpr float kDefaultStep1 = 0.5f;
  static constexpr float kDefaultStep2 = 1.0f;
  // Degrees between neighbouring balls on the gathering ring.
  static constexpr float kRingStep = 90.0f;

  BallList mBalls;
  engine::Ref<engine::SceneObject> mNewBall;
  FinishCallback mFinishCB;
  std::vector<engine::Vec3> mStartStep1;
  std::vector<engine::Vec3> mStartStep2;
  engine::Vec3 mTarget = kDefaultTarget;
  engine::Vec3 mRotationAxis = kDefaultAxis;
  engine::Vec3 mRotationStartDir = kDefaultStartDir;
  float mRotationSpeed = kDefaultRotationSpeed;
  float mRotationDis = kDefaultRotationDis;
  float mAnimTimeStep1 = kDefaultStep1;
  float mAnimTimeStep2 = kDefaultStep2;
  float mAnimTime = 0.0f;
  float mPassTime = 0.0f;

  // The default target, ring and times.
  MergeAnimProxy(BallList balls, engine::Ref<engine::SceneObject> newBall, FinishCallback finishCB);
  MergeAnimProxy(BallList balls, FinishCallback finishCB, engine::Vec3 target, float rotationDis, float step1,
                 float step2, float rotationSpeed, engine::Vec3 rotationAxis, engine::Vec3 rotationStartDir);

  // One frame of scaled game time.
  void LogicUpdate();
  // Gives every ball, then the new ball, back to the pool.
  void ClearData();

 private:
  void Build();
};
