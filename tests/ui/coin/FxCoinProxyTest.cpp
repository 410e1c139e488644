/*
 * Times a single flying icon taken from the pool, stepping frames of 1/64 s. An icon first bursts
 * from its spawn point to a random point on a circle, then flies to its target at constant speed,
 * and finally deactivates itself and returns to the pool. The expected times come from that path:
 * half a second per unit of radius, then the distance divided by the speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "CoinFxFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/MathFunctions.h"
#include "engine/math/Vec3.h"
#include "framework/util/Util.h"
#include "ui/coin/FxCoinProxy.h"

namespace {

using engine::Vec3;

class FxCoinProxyTest : public CoinFxTest {
 protected:
  // The speed is set again on each take because a pooled icon can carry the value of an earlier
  // use.
  FxCoinProxy& Take() {
    FxCoinProxy& proxy = Taken<FxCoinProxy>("Particle/FxFly");
    proxy.speed = FxCoinProxy::kDefaultSpeed;
    EXPECT_TRUE(proxy.SetData(nullptr));
    return proxy;
  }
};

// The default speed works out as 5 units a second. A radius of 0.75 takes 0.375 s to burst and
// 0.75 / 5 = 0.15 s to fly back; with no burst, 3 units take 0.6 s.
TEST_F(FxCoinProxyTest, BurstsForHalfASecondPerUnitThenFliesAtItsSpeedAndGoesBackToThePool) {
  struct Case {
    float radius;
    Vec3 target;
    float seconds;
  };
  const Vec3 spawn{10.0f, 20.0f, 0.0f};
  // Aimed back at the spawn point, the flight covers the radius whatever the burst angle.
  const std::vector<Case> cases = {
      {0.75f, spawn, 0.375f + 0.15f},
      {2.0f, spawn, 1.0f + 0.4f},
      {0.0f, spawn + Vec3{3.0f, 0.0f, 0.0f}, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    FxCoinProxy& icon = Take();
    icon.Spawn(spawn, c.target, c.radius, 1.0f);
    EXPECT_NEAR(Vec3::Distance(icon.flyPos, spawn), c.radius, 1e-5f);
    EXPECT_FLOAT_EQ(icon.flyPos.z, spawn.z);
    EXPECT_NEAR(icon.tweener.duration(), c.radius * 0.5f, 1e-6f);

    // The burst ends on its point.
    Run(c.radius * 0.5f);
    if (c.radius > 0.0f) {
      EXPECT_LT(Vec3::Distance(icon.sceneObject().position(), icon.flyPos), 0.05f);
    }

    // The time spent in the burst is added back, so the total can be compared with the case. Up to
    // two frames more are allowed, since each phase can end only on a frame.
    const float rest = SecondsUntilInactive(icon.sceneObject(), 5.0f) + c.radius * 0.5f;
    EXPECT_GE(rest, c.seconds - 1e-4f);
    EXPECT_LE(rest, c.seconds + 2.0f * kFrame);
    EXPECT_EQ(icon.sceneObject().parent(), ObjectPool::Instance().PoolTrans());
    EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 1u);
  }
}

TEST_F(FxCoinProxyTest, TheBurstPointIsAWholeDegreeFromStraightUp) {
  const Vec3 spawn{100.0f, 200.0f, 5.0f};
  // Seeding twice with the same value makes the icon draw the same angle as the test did just
  // before, so nothing else may draw in between.
  for (const std::int32_t seed : {1, 7, 2199032}) {
    engine::Random::Seed(seed);
    const float degrees = static_cast<float>(Util::RangeWithMax(0, 360));
    engine::Random::Seed(seed);
    FxCoinProxy& icon = Take();
    icon.Spawn(spawn, Vec3::Zero(), 10.0f, 2.0f);
    const float a = degrees * engine::math::Deg2Rad;
    // Zero degrees points straight up and the angle grows to the left: at 90 degrees the point
    // would be (90, 200).
    EXPECT_FLOAT_EQ(icon.flyPos.x, spawn.x - 10.0f * std::sin(a)) << degrees;
    EXPECT_FLOAT_EQ(icon.flyPos.y, spawn.y + 10.0f * std::cos(a)) << degrees;
    EXPECT_EQ(icon.sceneObject().localScale(), (Vec3{2.0f, 2.0f, 2.0f}));
    icon.ClearData();
  }
}

// Unlike the window tweens, the flight follows the scaled clock. Ten seconds of frames at rate
// zero must neither move the icon nor return it to the pool.
TEST_F(FxCoinProxyTest, TimeScaleZeroFreezesTheFlight) {
  FxCoinProxy& icon = Take();
  icon.Spawn({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.5f, 1.0f);
  Run(0.1f);
  const Vec3 frozenAt = icon.sceneObject().position();
  engine::Time::SetClockRate(0.0f);
  Run(10.0f);
  EXPECT_EQ(icon.sceneObject().position(), frozenAt);
  EXPECT_TRUE(icon.sceneObject().IsActiveSelf());
  engine::Time::SetClockRate(1.0f);
  EXPECT_LT(SecondsUntilInactive(icon.sceneObject(), 2.0f), 2.0f);
}

// Zero, a negative speed and NaN would each give a flight time that never ends or makes no sense.
TEST_F(FxCoinProxyTest, ASpeedThatIsNotPositiveFallsBackToTheDefaultWithAWarning) {
  for (const float speed : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(speed);
    FxCoinProxy& icon = Take();
    icon.speed = speed;
    engine::LogCapture log;
    icon.Spawn({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 0.0f, 1.0f);
    // With radius zero the burst takes no time, so one frame is enough to reach the flight, where
    // the speed is checked. Two units at the default 5 then take 0.4 s.
    Run(kFrame);
    EXPECT_EQ(log.Count("FxCoinProxy speed"), 1u);
    EXPECT_FLOAT_EQ(icon.speed, FxCoinProxy::kDefaultSpeed);
    EXPECT_FLOAT_EQ(icon.tweener.duration(), 0.4f);
    EXPECT_LT(SecondsUntilInactive(icon.sceneObject(), 1.0f), 1.0f);
  }
}

// Recycles the icon halfway through its 0.5 s burst. A move left running would end later and
// disturb the pool or the icon's next user.
TEST_F(FxCoinProxyTest, AnIconRecycledEarlyDropsItsMoveAndANewUseIsNotCutShort) {
  FxCoinProxy& icon = Take();
  icon.Spawn({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f, 1.0f);
  Run(0.25f);
  ObjectPool::Instance().Recycle(&icon.sceneObject(), true);
  Run(1.0f);
  // One idle icon and not two: the dropped move did not hand the same object back a second time.
  EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 1u);

  // The pool hands the same icon out again for a longer flight.
  FxCoinProxy& again = Take();
  ASSERT_EQ(&again, &icon);
  again.Spawn({0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 0.0f, 1.0f);
  Run(1.0f);
  EXPECT_TRUE(again.sceneObject().IsActiveSelf()) << "the first flight must not end the second";
  // Ten units take 2 s, and 1 s has passed, so nearly a whole second must remain.
  EXPECT_GT(SecondsUntilInactive(again.sceneObject(), 3.0f), 0.9f);
}

TEST_F(FxCoinProxyTest, ThePointerSpeedsUpNothingDuringTheBurst) {
  FxCoinProxy& icon = Take();
  icon.Spawn({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f, 1.0f);
  Run(0.125f);
  icon.PointerEnter({});
  // The burst keeps its 0.5 s after the pointer arrives. The total below adds 0.2 s for the one
  // unit back at normal speed.
  EXPECT_NEAR(icon.tweener.duration(), 0.5f, 1e-6f);
  EXPECT_GE(SecondsUntilInactive(icon.sceneObject(), 2.0f) + 0.125f, 0.5f + 0.2f - 1e-4f);
}

}  // namespace
