/*
 * Posts callbacks to the queue and steps a Player to drain it, recording in a vector what ran and
 * in which order. The queue is static, so the fixture resets all static state before each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/services/MainThreadQueue.h"

class MainThreadQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::StaticResets::ResetAll(); }
};

TEST_F(MainThreadQueueTest, NeverInsideThePostingCallAndDueOnUnscaledTime) {
  engine::Player player;
  std::vector<int> got;
  engine::MainThreadQueue::Post([&] { got.push_back(1); });
  engine::MainThreadQueue::Post([&] { got.push_back(2); }, 0.25);
  engine::MainThreadQueue::Post([&] { got.push_back(3); });
  EXPECT_TRUE(got.empty());
  engine::Time::SetClockRate(0.0f);  // latency runs on unscaled time
  player.Step(0.1f);
  EXPECT_EQ(got, (std::vector<int>{1, 3}));
  player.Step(0.1f);
  EXPECT_EQ(got.size(), 2u);
  // The 0.25 s delay is still running after two steps (0.2 s) and is over after the third (0.3 s),
  // although the clock rate is zero.
  player.Step(0.1f);
  EXPECT_EQ(got, (std::vector<int>{1, 3, 2}));
}

TEST_F(MainThreadQueueTest, PostedWhileDrainingWaitsAndThrowingCallbackDoesNotStopTheRest) {
  engine::Player player;
  engine::LogCapture log;
  engine::Log::SetStderrEnabled(false);
  std::vector<int> got;
  engine::MainThreadQueue::Post([&] {
    got.push_back(1);
    // Posted from inside the drain, so it must wait for the next step; otherwise 3 would already
    // show up after the first.
    engine::MainThreadQueue::Post([&] { got.push_back(3); });
    throw std::runtime_error("boom");
  });
  engine::MainThreadQueue::Post([&] { got.push_back(2); });
  player.Step(0.1f);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
  player.Step(0.1f);
  EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadQueueTest, ACallbackMayResetTheQueue) {
  engine::Player player;
  std::vector<std::string> got;
  // Long enough that the captured copy needs heap memory. If Reset destroyed the callback while it
  // runs, the push_back after it would read freed memory, which a short string stored inline could
  // hide.
  const std::string tag = "reset by a callback whose capture lives on the heap";
  engine::MainThreadQueue::Post([&got, tag] {
    engine::MainThreadQueue::Reset();
    got.push_back(tag);
  });
  engine::MainThreadQueue::Post([&got] { got.push_back("dropped by the reset"); }, 1.0);
  player.Step(0.1f);
  EXPECT_EQ(got, (std::vector<std::string>{tag}));
  EXPECT_EQ(engine::MainThreadQueue::Pending(), 0u);
}
