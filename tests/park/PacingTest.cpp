// The pacing of the shipped parks from the model's own formulas: a player who always buys the step that
// pays for itself soonest (counting the wait for its coins), block steps and the upgrade tasks that raise
// income alike, buys the other tasks as soon as they cost no more than two minutes of income, and taps the
// moment a step is affordable.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/resources/Resources.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "park/ParkFixture.h"
#include "support/IncomeGain.h"
#include "park/economy/MainTaskMgr.h"
#include "park/economy/RefTask.h"
#include "shell/StartupScene.h"

using Tidewell::FactoryDataMgr;
using Tidewell::FactoryInfo;
using Tidewell::MainTaskInfo;
using Tidewell::TaskType;
using Tidewell::ProducerBlockInfo;

using parkgain::IncomeGain;

namespace {

class PacingTest : public ParkTest {
 protected:
  PacingTest() {
    engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
    const std::string folder = std::string(Tidewell::kProjectShortName) + "/";
    BaseRefDataMgr::LoadTableNow(Tidewell::RefFactory::cacheMap, folder + std::string(Tidewell::RefFactory::kTablePath));
    BaseRefDataMgr::LoadTableNow(Tidewell::RefProducer::cacheMap,
                                 folder + std::string(Tidewell::RefProducer::kTablePath));
    BaseRefDataMgr::LoadTableNow(Tidewell::RefTask::cacheMap, folder + std::string(Tidewell::RefTask::kTablePath));
  }

  // Plays the current park to completion and enters the next one; the seconds it took.
  double PlayPark(FactoryDataMgr& parks) {
    FactoryInfo& park = *parks.CurFactoryInfo();
    double seconds = 0;
    auto waitFor = [&](double cost) {
      const double missing = cost - Coins().mCoin();
      if (missing <= 0) return;
      seconds += missing / park.IncomeBasePerSec();
      Coins().AddCoin(missing);
    };
    for (;;) {
      ProducerBlockInfo* best = nullptr;
      MainTaskInfo* bestTask = nullptr;
      double bestCost = 0;
      double bestScore = std::numeric_limits<double>::max();
      const double rate = park.IncomeBasePerSec();
      for (MainTaskInfo* task : Tidewell::MainTaskMgr::Instance()->TasksOfFacID(park.mRefFactoryID())) {
        const double cost = task->mRefTaskItem().Cost;
        const double gain = IncomeGain(park, *task);
        if (gain <= 0) {
          if (rate > 0 && cost <= rate * 120) {
            waitFor(cost);
            task->DoAction();
          }
          continue;
        }
        const double score = std::max(0.0, cost - Coins().mCoin()) / (rate > 0 ? rate : 1e-300) + cost / gain;
        if (score < bestScore) {
          bestScore = score;
          bestTask = task;
          bestCost = cost;
        }
      }
      for (const auto& [type, block] : park.mProducerBlocks()) {
        if (!park.IsBlockShow(type) || block->mIsMaxLevel()) continue;
        const double cost = block->mIsUnlocked() ? block->UpMainLVCost() : block->UnlockCost();
        const double wait = std::max(0.0, cost - Coins().mCoin()) / (rate > 0 ? rate : 1e-300);
        const double score = wait + cost / IncomeGain(*block);
        if (score < bestScore) {
          bestScore = score;
          best = block.get();
          bestTask = nullptr;
          bestCost = cost;
        }
      }
      if (!best && !bestTask) break;
      waitFor(bestCost);
      if (bestTask) {
        bestTask->DoAction();
      } else if (best->mIsUnlocked()) {
        best->UpMainLV();
      } else {
        best->Unlock();
      }
    }
    waitFor(parks.UnlockCostOfNext());
    parks.UnlockNextAndEnter();
    return seconds;
  }
};

TEST_F(PacingTest, AGoodTapperOpensTheSecondParkInAboutTwoHours) {
  FactoryDataMgr& parks = StartParks();
  const Tidewell::MainTaskMgr& tasks = Tidewell::MainTaskMgr::Create();
  auto left = [&tasks](int park) { return tasks.TasksOfFacID(park).size(); };
  const double firstPark = PlayPark(parks);
  ASSERT_EQ(parks.mCurFacID(), 2);
  std::printf("park 1 -> 2: %.1f min, %zu tasks left\n", firstPark / 60, left(1));
  EXPECT_GT(firstPark, 100 * 60.0);
  EXPECT_LT(firstPark, 130 * 60.0);
  for (int park = 2; park < 5; ++park) {
    const double hours = PlayPark(parks) / 3600;
    ASSERT_EQ(parks.mCurFacID(), park + 1);
    std::printf("park %d -> %d: %.1f h, %zu tasks left\n", park, park + 1, hours, left(park));
  }
}

}  // namespace
