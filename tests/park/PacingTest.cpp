// The pacing of the shipped parks from the model's own formulas, played by the good player of
// support/GoodPlayer.h (the scripted player's choices) on the base income, without tips, boosts or ads.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/resources/Resources.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "park/ParkFixture.h"
#include "support/GoodPlayer.h"
#include "park/economy/MainTaskMgr.h"
#include "park/economy/RefTask.h"
#include "shell/StartupScene.h"

using Tidewell::FactoryDataMgr;
using Tidewell::FactoryInfo;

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
    Tidewell::MainTaskMgr& tasks = *Tidewell::MainTaskMgr::Instance();
    double seconds = 0;
    for (;;) {
      const parkgain::Purchase next = parkgain::NextPurchase(parks, tasks, Coins().mCoin(), park.IncomeBasePerSec());
      const double missing = next.cost - Coins().mCoin();
      if (missing > 0) {
        seconds += missing / park.IncomeBasePerSec();
        Coins().AddCoin(missing);
      }
      switch (next.kind) {
        case parkgain::Purchase::Kind::None: return seconds;
        case parkgain::Purchase::Kind::Task: next.task->DoAction(); break;
        case parkgain::Purchase::Kind::Block:
          if (next.block->mIsUnlocked()) {
            next.block->UpMainLV();
          } else {
            next.block->Unlock();
          }
          break;
        case parkgain::Purchase::Kind::NextPark: parks.UnlockNextAndEnter(); return seconds;
      }
    }
  }
};

// The model leaves out tips, boosts and the agents' walks: a park earns as if every seat were always in
// use, which a park with visitors walking, queueing and waiting for seats reaches only in part. The
// scripted player's run of the whole game checks the real times (park 2 within 2 h, park 5 within 48 h),
// so the model keeps a margin below them.
TEST_F(PacingTest, AGoodTapperOpensTheSecondParkInAboutAnHourAndTheFifthInUnderADay) {
  FactoryDataMgr& parks = StartParks();
  const Tidewell::MainTaskMgr& tasks = Tidewell::MainTaskMgr::Create();
  auto left = [&tasks](int park) { return tasks.TasksOfFacID(park).size(); };
  const double firstPark = PlayPark(parks);
  ASSERT_EQ(parks.mCurFacID(), 2);
  std::printf("park 1 -> 2: %.1f min, %zu tasks left\n", firstPark / 60, left(1));
  EXPECT_GT(firstPark, 45 * 60.0);
  EXPECT_LT(firstPark, 70 * 60.0);
  double total = firstPark;
  for (int park = 2; park < 5; ++park) {
    const double seconds = PlayPark(parks);
    total += seconds;
    ASSERT_EQ(parks.mCurFacID(), park + 1);
    std::printf("park %d -> %d: %.1f h, %zu tasks left\n", park, park + 1, seconds / 3600, left(park));
  }
  std::printf("park 5 entered at %.1f h\n", total / 3600);
  EXPECT_LT(total, 24 * 3600.0);
}

}  // namespace
