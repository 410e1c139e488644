#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Vec3.h"
#include "features/FeatureFixture.h"
#include "features/effects/MergeAnimProxy.h"
#include "framework/pool/ObjectPool.h"

namespace {

// A power of two, so that the elapsed time is exact.
constexpr float kFrame = 0.0625f;
constexpr engine::Vec3 kTarget{0.0f, 10.0f, 0.0f};

float Dist(engine::Vec3 a, engine::Vec3 b) { return engine::Vec3::Distance(a, b); }

}  // namespace

class MergeAnimProxyTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    ObjectPool::Instance().Init();
    const engine::Vec3 starts[] = {{-4.0f, 0.0f, 2.0f}, {3.0f, 1.0f, -1.0f}, {0.0f, 5.0f, 6.0f}, {2.0f, -2.0f, 0.0f}};
    for (const engine::Vec3 at : starts) balls.push_back(Ball(at));
  }

  static engine::SceneObject* Ball(engine::Vec3 at) {
    engine::SceneObject* ball = ObjectPool::Instance().Get("Particle/MergeBall", nullptr, true);
    if (ball) ball->SetPosition(at);
    return ball;
  }

  // The owner's frame: the clock moves, then the proxy.
  void Run(MergeAnimProxy& proxy, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Frames(1, kFrame);
      proxy.LogicUpdate();
    }
  }

  std::vector<engine::Vec3> Positions() const {
    std::vector<engine::Vec3> at;
    for (const engine::Ref<engine::SceneObject>& ball : balls) at.push_back(ball->position());
    return at;
  }

  MergeAnimProxy::FinishCallback CountFinish() {
    return [this](MergeAnimProxy& proxy) {
      ++finished;
      finishedProxy = &proxy;
    };
  }

  MergeAnimProxy::BallList balls;
  int finished = 0;
  MergeAnimProxy* finishedProxy = nullptr;
};

TEST_F(MergeAnimProxyTest, FourBallsGatherOnTheRingThenSpiralIntoTheTargetAndReportTheFinishEachLaterFrame) {
  ASSERT_EQ(balls.size(), 4u);
  ASSERT_NE(balls[0].Get(), nullptr);
  const std::vector<engine::Vec3> starts = Positions();
  MergeAnimProxy proxy(balls, {}, CountFinish());
  EXPECT_EQ(proxy.mAnimTime, 1.5f);

  // The ring: 1 unit from the target at 0, 90, 180 and 270 degrees about the vertical axis.
  ASSERT_EQ(proxy.mStartStep2.size(), 4u);
  EXPECT_EQ(proxy.mStartStep2[0], (engine::Vec3{1.0f, 10.0f, 0.0f}));
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::Vec3 ring = proxy.mStartStep2[i];
    EXPECT_NEAR(Dist(ring, kTarget), 1.0f, 1e-5f) << i;
    EXPECT_NEAR(ring.y, 10.0f, 1e-5f) << i;
    EXPECT_NEAR(Dist(ring, proxy.mStartStep2[(i + 1) % 4]), std::sqrt(2.0f), 1e-5f) << "90 degrees apart";
  }
  EXPECT_NEAR(Dist(proxy.mStartStep2[0], proxy.mStartStep2[2]), 2.0f, 1e-5f);

  // Halfway through step 1 each ball is halfway from where it stood to its ring point.
  Run(proxy, 0.25f);
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::Vec3 expected = (starts[i] + proxy.mStartStep2[i]) * 0.5f;
    EXPECT_NEAR(Dist(Positions()[i], expected), 0.0f, 1e-4f) << i;
  }

  // Step 2 starts on the ring, turned, and closes in on the target as the time nears 1.5 s.
  Run(proxy, 0.25f);
  float last = 1.0f;
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(Dist(Positions()[i], kTarget), 1.0f, 1e-4f) << i;
  for (int frame = 0; frame < 16; ++frame) {
    Run(proxy, kFrame);
    const float now = Dist(Positions()[0], kTarget);
    EXPECT_LT(now, last) << "frame " << frame;
    EXPECT_NEAR(Positions()[0].y, 10.0f, 1e-4f);
    last = now;
  }
  EXPECT_EQ(proxy.mPassTime, 1.5f);
  for (const engine::Vec3 at : Positions()) EXPECT_NEAR(Dist(at, kTarget), 0.0f, 1e-5f);
  EXPECT_EQ(finished, 0);

  // After 1.5 s each update reports the finish and moves nothing.
  balls[1]->SetPosition({7.0f, 7.0f, 7.0f});
  Run(proxy, kFrame);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(finishedProxy, &proxy);
  EXPECT_EQ(balls[1]->position(), (engine::Vec3{7.0f, 7.0f, 7.0f}));
  Run(proxy, 2 * kFrame);
  EXPECT_EQ(finished, 3);
}

TEST_F(MergeAnimProxyTest, ClearingGivesEveryBallAndTheNewBallBackToThePool) {
  engine::SceneObject* newBall = Ball({0.0f, 10.0f, 0.0f});
  MergeAnimProxy proxy(balls, newBall, [](MergeAnimProxy& done) { done.ClearData(); });
  Run(proxy, 1.5f);
  EXPECT_EQ(ObjectPool::Instance().IdleCount("MergeBall(Clone)"), 0u);
  Run(proxy, kFrame);
  EXPECT_EQ(ObjectPool::Instance().IdleCount("MergeBall(Clone)"), 5u);
  EXPECT_TRUE(proxy.mBalls.empty());
  for (const engine::Ref<engine::SceneObject>& ball : balls) {
    EXPECT_FALSE(ball->IsActiveSelf());
    EXPECT_EQ(ball->parent(), ObjectPool::Instance().PoolTrans());
  }
  // Later updates find no balls to give back twice.
  Run(proxy, kFrame);
  EXPECT_EQ(ObjectPool::Instance().IdleCount("MergeBall(Clone)"), 5u);
}

TEST_F(MergeAnimProxyTest, TheFullFormTakesItsOwnRingAndTimesAndEndsExactlyOnTheTarget) {
  // 0.01 + 0.05 rounds so that the last moment of step 2 lies a hair past its end.
  const engine::Vec3 target{5.0f, 0.0f, 5.0f};
  MergeAnimProxy proxy(balls, CountFinish(), target, 2.0f, 0.01f, 0.05f, 720.0f, {0.0f, 0.0f, 1.0f},
                       {0.0f, 1.0f, 0.0f});
  EXPECT_EQ(proxy.mNewBall.Get(), nullptr);
  EXPECT_EQ(proxy.mStartStep2[0], (engine::Vec3{5.0f, 2.0f, 5.0f}));
  for (const engine::Vec3 ring : proxy.mStartStep2) {
    EXPECT_NEAR(Dist(ring, target), 2.0f, 1e-5f);
    EXPECT_NEAR(ring.z, 5.0f, 1e-5f) << "turned about the z axis";
  }
  proxy.mPassTime = proxy.mAnimTime;
  engine::Time::SetClockRate(0.0f);
  Frames(1, kFrame);
  proxy.LogicUpdate();
  EXPECT_EQ(finished, 0);
  for (const engine::Vec3 at : Positions()) {
    EXPECT_FALSE(std::isnan(at.x)) << "no square root of a negative";
    EXPECT_EQ(at, target);
  }
}
