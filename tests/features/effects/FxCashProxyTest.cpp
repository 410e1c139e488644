/*
 * Flies pooled cash effects between two points and checks where they are, whether they are visible
 * and when they return to the pool. A test takes an effect from the pool, gives it a straight or a
 * curved flight, and then steps the clock in exact sixteenths of a second. The effect waits out
 * its delay hidden, moves for its flight time and is given back on a later frame. An effect taken
 * again is the same object, so a new flight must not inherit anything from the last.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "features/FeatureFixture.h"
#include "features/effects/FxCashProxy.h"
#include "framework/pool/ObjectPool.h"

namespace {

// A power of two, so that the elapsed time is exact.
constexpr float kFrame = 0.0625f;
constexpr engine::Vec3 kStart{100.0f, 200.0f, 0.0f};
constexpr engine::Vec3 kEnd{500.0f, 1800.0f, 0.0f};

}  // namespace

class FxCashProxyTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    ObjectPool::Instance().Init();
  }

  // Gives null when the pool has no object for the path or the object has no proxy, so callers
  // check before use.
  static FxCashProxy* Take(const char* path = "Particle/FxCash") {
    engine::SceneObject* object = ObjectPool::Instance().Get(path, &Canvas(), true);
    return object ? object->GetComponent<FxCashProxy>() : nullptr;
  }
  // Visibility is that of the first child, not of the effect itself, so this must not be asked of
  // an effect without children.
  static bool Seen(const FxCashProxy& fx) { return fx.sceneObject().GetChild(0).IsActiveSelf(); }
  static bool Pooled(const FxCashProxy& fx) {
    return !fx.sceneObject().IsActiveSelf() && fx.sceneObject().parent() == ObjectPool::Instance().PoolTrans();
  }
};

TEST_F(FxCashProxyTest, AStraightFlyStaysHiddenForItsDelayFliesItsTimeAndGoesBackOnTheFrameAfter) {
  FxCashProxy* fx = Take();
  ASSERT_NE(fx, nullptr);
  // The flight time comes before the delay: 0.2 s of flight after 0.3 s of waiting, which ends at
  // 0.5 s.
  fx->SetDataV2(kStart, kEnd, 0.2f, 0.3f);
  EXPECT_EQ(fx->sceneObject().position(), kStart);
  EXPECT_FALSE(Seen(*fx));
  Frames(4, kFrame);  // 0.25 s
  EXPECT_FALSE(Seen(*fx));
  EXPECT_EQ(fx->sceneObject().position(), kStart);
  Frames(2, kFrame);  // 0.375 s: 0.075 s of 0.2 into the flight
  EXPECT_TRUE(Seen(*fx));
  const engine::Vec3 at = fx->sceneObject().position();
  EXPECT_NEAR(at.x, 100.0f + 400.0f * 0.375f, 0.01f);
  EXPECT_NEAR(at.y, 200.0f + 1600.0f * 0.375f, 0.01f);
  Frames(2, kFrame);  // 0.5 s
  EXPECT_FALSE(Pooled(*fx));
  EXPECT_NEAR(engine::Vec3::Distance(fx->sceneObject().position(), kEnd), 0.0f, 0.05f);
  Frames(1, kFrame);
  EXPECT_TRUE(Pooled(*fx));
  EXPECT_EQ(ObjectPool::Instance().IdleCount("FxCash(Clone)"), 1u);

  // Taken again, it starts a fresh flight, hidden at its new start.
  FxCashProxy* again = Take();
  ASSERT_EQ(again, fx);
  again->SetDataV2(kEnd, kStart, 0.25f, 0.0f);
  EXPECT_FALSE(Seen(*again));
  // Two frames are 0.125 s, half of the 0.25 s flight.
  Frames(2, kFrame);
  EXPECT_TRUE(Seen(*again));
  EXPECT_NEAR(again->sceneObject().position().y, 1800.0f - 1600.0f * 0.5f, 0.01f);
}

TEST_F(FxCashProxyTest, ACurvedFlyPassesAboveTheMiddleByHalfItsRiseAndStandsStillWithTheClock) {
  for (const int seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    FxCashProxy* fx = Take();
    ASSERT_NE(fx, nullptr);
    // 300 is the height of the curve's control point above the middle, varied by up to a fifth
    // either way, hence the bounds of 240 and 360 below.
    fx->SetDataV1(kStart, kEnd, 300.0f, 0.25f, 0.0f);
    const engine::Vec3 middle = (kStart + kEnd) * 0.5f;
    const float rise = fx->mCenter.y - middle.y;
    EXPECT_GE(rise, 300.0f * 0.8f);
    EXPECT_LE(rise, 300.0f * 1.2f);
    EXPECT_EQ(fx->mCenter.x, middle.x);
    Frames(2, kFrame);  // half the flight
    const engine::Vec3 at = fx->sceneObject().position();
    EXPECT_NEAR(at.x, middle.x, 0.01f);
    // Halfway, a quadratic curve has covered half the way from the middle to its control point: a
    // rise of 300 passes 150 above the middle.
    EXPECT_NEAR(at.y, middle.y + rise * 0.5f, 0.01f);

    engine::Time::SetClockRate(0.0f);
    Frames(8, kFrame);
    EXPECT_EQ(fx->sceneObject().position(), at);
    engine::Time::SetClockRate(1.0f);
    // The stopped clock added nothing, so 0.125 s of flight remain: two frames to arrive and a
    // third to be given back.
    Frames(3, kFrame);
    EXPECT_TRUE(Pooled(*fx));
  }
}

TEST_F(FxCashProxyTest, AFlightOfNoTimeOrAnEffectWithoutAChildStillEndsInThePool) {
  FxCashProxy* instant = Take();
  ASSERT_NE(instant, nullptr);
  instant->SetDataV2(kStart, kEnd, 0.0f, 0.0f);
  Frames(1, kFrame);
  EXPECT_TRUE(Pooled(*instant));
  EXPECT_EQ(instant->sceneObject().position(), kStart) << "no step divided by a zero flight";

  ObjectPool::Instance().RegPrefab(engine::Template::Parse(
      R"({"name": "BareCash", "active": false, "components": [{"type": "FxCashProxy"}]})", "Particle/BareCash"));
  engine::LogCapture log;
  FxCashProxy* bare = Take("Particle/BareCash");
  ASSERT_NE(bare, nullptr);
  // The missing child is only logged. The flight still runs its two frames and ends on the third.
  bare->SetDataV2(kStart, kEnd, 0.125f, 0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FxCashProxy BareCash(Clone) has no child"));
  Frames(3, kFrame);
  EXPECT_TRUE(!bare->sceneObject().IsActiveSelf());
}
