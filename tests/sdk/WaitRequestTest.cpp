/*
 * Drives the two ad timers by hand, without a scene or a fixture: time passes only through
 * CountDown(), and each test compares the remaining wait with the delays it added. The first test
 * covers the growing delay after failures, the second the countdown and the log timer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sdk/ads/WaitLogEvent.h"
#include "sdk/ads/WaitRequest.h"

using Kestrel::WaitLogEvent;
using Kestrel::Bundles::Internal::RequestType;
using Kestrel::Bundles::Internal::WaitRequest;

TEST(WaitRequest, BackOffDoublesFromZeroAndIsCappedSoItNeverStopsRetrying) {
  WaitRequest timer(RequestType::Inter);
  std::vector<float> added;
  // The added delay is 0 and then 1, 2, 4 up to 64. Without the cap it would be 2 to the power 198
  // at the 200th failure, more than a float can hold, and an infinite wait would never run out.
  for (int i = 0; i < 200; ++i) {
    const float before = timer.WaitTime();
    timer.AddFailTime();
    added.push_back(timer.WaitTime() - before);
  }
  EXPECT_EQ(std::vector<float>(added.begin(), added.begin() + 9),
            (std::vector<float>{0, 1, 2, 4, 8, 16, 32, 64, 64}));
  EXPECT_EQ(added.back(), WaitRequest::MAX_FAIL_DELAY);
  EXPECT_TRUE(std::isfinite(timer.WaitTime()));
  EXPECT_EQ(timer.RequestCount(), 200);

  timer.RemoveFailTime();
  EXPECT_TRUE(timer.IsReadyRequest());
  timer.AddFailTime();
  EXPECT_TRUE(timer.IsReadyRequest()) << "the first failure after a success adds nothing";
}

TEST(WaitRequest, CountsDownWholeFramesAndAddsFromBelowZero) {
  WaitRequest timer(RequestType::Banner);
  // After 0.8 seconds the delay still runs and after 1.2 it is over. The last frame is subtracted
  // whole, which leaves the wait below zero.
  timer.AddDelayTime();
  timer.CountDown(0.4f);
  timer.CountDown(0.4f);
  EXPECT_FALSE(timer.IsReadyRequest());
  timer.CountDown(0.4f);
  EXPECT_TRUE(timer.IsReadyRequest());
  const float below = timer.WaitTime();
  EXPECT_LT(below, 0.0f);
  timer.CountDown(0.4f);
  EXPECT_EQ(timer.WaitTime(), below) << "a ready timer stands still";
  timer.AddDelayTime();
  // The new delay is added to the negative rest, so the time by which the last frame overshot is
  // taken off the next wait.
  EXPECT_EQ(timer.WaitTime(), below + WaitRequest::DELAY_TIME);

  WaitLogEvent log(RequestType::Reward);
  EXPECT_TRUE(log.IsReadyLogEvent());
  log.AddDelayTime();
  // Nine steps of 0.5 make 4.5 seconds, which is too early; the tenth reaches 5.
  for (int i = 0; i < 9; ++i) log.CountDown(0.5f);
  EXPECT_FALSE(log.IsReadyLogEvent());
  log.CountDown(0.5f);
  EXPECT_TRUE(log.IsReadyLogEvent());
}
