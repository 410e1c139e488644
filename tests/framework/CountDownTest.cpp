#include <gtest/gtest.h>

#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "framework/routine/CountDown.h"

using Pebblekit::CountDown;

namespace {

// Ticks the countdown `frames` times with the given scaled frame time; returns the ticks that fired.
std::vector<int> FiringTicks(CountDown& countDown, float frameTime, int frames, int& fired) {
  std::vector<int> ticks;
  for (int i = 1; i <= frames; ++i) {
    const int before = fired;
    engine::Time::Advance(frameTime);
    countDown.Tick();
    if (fired != before) ticks.push_back(i);
  }
  return ticks;
}

class CountDownTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::StaticResets::ResetAll(); }
  void TearDown() override { engine::StaticResets::ResetAll(); }
  int fired = 0;
};

}  // namespace

TEST_F(CountDownTest, FiresWhenTheSinglePrecisionCountReachesTheTargetAndDropsTheExcess) {
  // 1/60 summed in single precision stays below 1 after 60 frames (a double sum would reach it).
  CountDown second(1.0f, [this] { ++fired; }, "second");
  EXPECT_EQ(FiringTicks(second, 1.0f / 60.0f, 122, fired), (std::vector<int>{61, 122}));

  CountDown coarse(1.0f, [this] { ++fired; }, "coarse");
  EXPECT_EQ(FiringTicks(coarse, 0.3f, 12, fired), (std::vector<int>{4, 8, 12}));

  // A long frame fires once; a target of 0 fires every tick; no action just restarts the count.
  CountDown once(0.5f, [this] { ++fired; }, "once");
  EXPECT_EQ(FiringTicks(once, 5.0f, 1, fired), (std::vector<int>{1}));
  CountDown always(0.0f, [this] { ++fired; }, "always");
  EXPECT_EQ(FiringTicks(always, 0.01f, 3, fired), (std::vector<int>{1, 2, 3}));
  CountDown silent(0.2f, nullptr, "silent");
  FiringTicks(silent, 0.25f, 1, fired);
  EXPECT_FLOAT_EQ(silent.CurTime(), 0.0f);
}

TEST_F(CountDownTest, PausedGameAndSwitches) {
  CountDown countDown(1.0f, [this] { ++fired; }, "switches");
  engine::Time::SetClockRate(0.0f);
  FiringTicks(countDown, 0.5f, 10, fired);
  EXPECT_EQ(fired, 0);
  engine::Time::SetClockRate(1.0f);

  FiringTicks(countDown, 0.5f, 1, fired);
  countDown.Pause();
  FiringTicks(countDown, 0.5f, 3, fired);
  EXPECT_FLOAT_EQ(countDown.CurTime(), 0.5f);
  countDown.Resume();
  EXPECT_EQ(FiringTicks(countDown, 0.5f, 1, fired), (std::vector<int>{1}));

  FiringTicks(countDown, 0.25f, 1, fired);
  countDown.TryStart();
  EXPECT_FLOAT_EQ(countDown.CurTime(), 0.25f);
  countDown.Start();
  EXPECT_FLOAT_EQ(countDown.CurTime(), 0.0f);
  FiringTicks(countDown, 0.25f, 1, fired);
  countDown.Reset();
  EXPECT_FLOAT_EQ(countDown.CurTime(), 0.0f);
  EXPECT_TRUE(countDown.mEnable);
  countDown.Stop();
  EXPECT_FALSE(countDown.mEnable);
  countDown.TryStart();
  EXPECT_TRUE(countDown.mEnable);
}
