/*
 * Computes ball positions from the elapsed time in two steps. Build records each ball's starting
 * point and its place on the ring; LogicUpdate first blends between the two, then shrinks and
 * turns the ring offset around the target. The three lists share their indices. Finishing does not
 * recycle anything by itself: that takes a call to ClearData.
 */
#include "features/effects/MergeAnimProxy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "framework/pool/ObjectPool.h"

MergeAnimProxy::MergeAnimProxy(BallList balls, engine::Ref<engine::SceneObject> newBall, FinishCallback finishCB)
    : mBalls(std::move(balls)), mNewBall(std::move(newBall)), mFinishCB(std::move(finishCB)) {
  Build();
}

// mNewBall stays empty with this constructor, and ClearData skips it. Build runs in the body
// because it reads the target, axis and times set above.
MergeAnimProxy::MergeAnimProxy(BallList balls, FinishCallback finishCB, engine::Vec3 target, float rotationDis,
                               float step1, float step2, float rotationSpeed, engine::Vec3 rotationAxis,
                               engine::Vec3 rotationStartDir)
    : mBalls(std::move(balls)),
      mFinishCB(std::move(finishCB)),
      mTarget(target),
      mRotationAxis(rotationAxis),
      mRotationStartDir(rotationStartDir),
      mRotationSpeed(rotationSpeed),
      mRotationDis(rotationDis),
      mAnimTimeStep1(step1),
      mAnimTimeStep2(step2) {
  Build();
}

void MergeAnimProxy::Build() {
  mStartStep1.clear();
  mStartStep2.clear();
  for (std::size_t i = 0; i < mBalls.size(); ++i) {
    const engine::SceneObject* ball = mBalls[i].Get();
    // A missing ball still gets an entry, which keeps the later indices in step with mBalls.
    mStartStep1.push_back(ball ? ball->position() : mTarget);
    // Ball 0 sits at the start direction, ball 1 a quarter turn on; ball 4 comes back to the place
    // of ball 0.
    const engine::Quat turn = engine::Quat::AngleAxis(kRingStep * static_cast<float>(i), mRotationAxis);
    mStartStep2.push_back(mTarget + (turn * mRotationStartDir) * mRotationDis);
  }
  mPassTime = 0.0f;
  mAnimTime = mAnimTimeStep1 + mAnimTimeStep2;
}

void MergeAnimProxy::LogicUpdate() {
  mPassTime += engine::Time::frameDelta();
  if (mPassTime > mAnimTime) {
    // The callback may end this proxy: nothing of it is touched afterwards.
    if (mFinishCB) mFinishCB(*this);
    return;
  }
  if (mPassTime < mAnimTimeStep1) {
    const float t = mPassTime / mAnimTimeStep1;
    for (std::size_t i = 0; i < mBalls.size(); ++i) {
      if (engine::SceneObject* ball = mBalls[i].Get()) {
        ball->SetPosition(mStartStep1[i] + (mStartStep2[i] - mStartStep1[i]) * t);
      }
    }
    return;
  }
  // Rounding can take g a hair below 0 at the very end; the spiral then stands on the target.
  const float g = std::max(0.0f, 1.0f - (mPassTime - mAnimTimeStep1) / mAnimTimeStep2);
  // With the default times, 1.25 s gives g 0.25: a quarter of the ring radius and a turn of 1500 x
  // 0.5 = 750 degrees.
  const engine::Quat turn = engine::Quat::AngleAxis(mRotationSpeed * std::sqrt(g), mRotationAxis);
  for (std::size_t i = 0; i < mBalls.size(); ++i) {
    if (engine::SceneObject* ball = mBalls[i].Get()) {
      ball->SetPosition(mTarget + turn * ((mStartStep2[i] - mTarget) * g));
    }
  }
}

void MergeAnimProxy::ClearData() {
  ObjectPool& pool = ObjectPool::Instance();
  for (const engine::Ref<engine::SceneObject>& ball : mBalls) {
    if (engine::SceneObject* object = ball.Get()) pool.Recycle(object, true);
  }
  if (engine::SceneObject* newBall = mNewBall.Get()) pool.Recycle(newBall, true);
  // Emptied so that a later LogicUpdate no longer moves objects the pool has taken back.
  mBalls.clear();
}
