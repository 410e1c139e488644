/*
 * Steps a full park through game time and counts its activity in separate windows, so something
 * that stalls halfway fails in the window where it stopped. Rides are read from changes of a
 * seat's rider, visits from log lines and income from the wallet total. The park id is stored
 * before Boot, and the park is filled and sped up after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "park/agents/Customer.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryInfo.h"
#include "park/scene/ParkViewFixture.h"
#include "park/scene/Producer.h"
#include "shell/DataMgr.h"
#include "park/agents/FullPark.h"

namespace {

// Each shipped park, every block at the maximum with both seats and every visitor and attendant record
// of its tasks, run for two hours of game time at a speed multiplier: every seat keeps being ridden,
// every visitor record keeps sending visitors and the wallet keeps growing, window after window.
class ParkSoakTest : public ParkViewTest, public ::testing::WithParamInterface<std::tuple<int, float>> {};

TEST_P(ParkSoakTest, EverySeatAndVisitorKeepsCyclingAndCoinsKeepComing) {
  const auto [parkID, speedMulti] = GetParam();
  engine::LogCapture log;
  Store().SetInt("Fac_CurFacID", parkID);
  Boot();
  ASSERT_EQ(Park().mRefFactoryID(), parkID);
  agenttest::FillPark(Park());
  DataMgr::Instance()->mTouchSpeed = speedMulti;
  ASSERT_FLOAT_EQ(Park().mSpeedMulti(), speedMulti);

  // A quarter second is exact in binary, so t gathers no rounding error: a window is 4800 steps,
  // and six windows make 7200 s.
  constexpr float kStep = 0.25f;
  constexpr int kWindows = 6;
  constexpr float kWindowSecs = 20.0f * 60.0f;
  // Kept across windows, so a rider seated at a boundary is counted in the window where it leaves.
  // A ride counts on leaving: A to null or A to B adds one, null to B adds none.
  std::map<int, const Tidewell::Customer*> seatRider;
  std::size_t lineSeen = 0;
  for (int window = 0; window < kWindows; ++window) {
    std::map<std::string, int> spawned;
    std::map<int, int> rides;
    const double coins = Tidewell::CoinMgr::Instance()->mCoinBean().mTotal();
    for (float t = 0.0f; t < kWindowSecs; t += kStep) {
      player.Step(kStep);
      for (const auto& [id, seat] : View()->mProducers()) {
        const Tidewell::Customer*& rider = seatRider[id];
        if (rider && seat->mCustomer != rider) ++rides[id];
        rider = seat->mCustomer;
      }
    }
    // The index carries on from the previous window, so a log line is counted once.
    for (; lineSeen < log.Lines().size(); ++lineSeen) ++spawned[log.Lines()[lineSeen].text];
    for (const auto& [id, record] : Park().mRobots()) {
      if (record->mRobotType() == Tidewell::RobotType::Customer) {
        EXPECT_GT(spawned["robotInfo " + std::to_string(id)], 0) << "visitor record " << id << " in window " << window;
      }
    }
    for (const auto& [id, seat] : View()->mProducers()) {
      EXPECT_GT(rides[id], 0) << "seat " << id << " (" << seat->sceneObject().name() << ") in window " << window;
    }
    EXPECT_GT(Tidewell::CoinMgr::Instance()->mCoinBean().mTotal(), coins) << "window " << window;
  }
  EXPECT_FALSE(log.Contains("no path"));
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedParks, ParkSoakTest,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4, 5), ::testing::Values(1.0f, 2.0f)),
                         [](const auto& info) {
                           // The cast drops the decimal point, which a test name may not contain:
                           // park 3 at 2.0 becomes Park3Speed2.
                           return "Park" + std::to_string(std::get<0>(info.param)) + "Speed" +
                                  std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

}  // namespace
