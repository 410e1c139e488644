// The pacing of the shipped parks from the model's own formulas: a player who always buys the step that
// pays for itself soonest (counting the wait for its coins), and taps the moment it is affordable.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/resources/Resources.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "park/ParkFixture.h"
#include "shell/StartupScene.h"

using Tidewell::FactoryDataMgr;
using Tidewell::FactoryInfo;
using Tidewell::ProducerBlockInfo;

namespace {

// What one more level (or the unlock) adds to the income of a block.
double IncomeGain(ProducerBlockInfo& block) {
  const double perSeat = block.UnitPrice() / static_cast<double>(block.ProduceSecs()) * 0.5;
  if (!block.mIsUnlocked()) return perSeat;
  const int level = block.mLevel();
  const int seats = level >= 10 ? 2 : 1;
  const int nextSeats = level + 1 >= 10 ? 2 : 1;
  const int starUp = ProducerBlockInfo::Level2Star(level + 1).first - ProducerBlockInfo::Level2Star(level).first;
  return perSeat * (nextSeats * 1.08 * std::pow(2.0, starUp) - seats);
}

class PacingTest : public ParkTest {
 protected:
  PacingTest() {
    engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
    const std::string folder = std::string(Tidewell::kProjectShortName) + "/";
    BaseRefDataMgr::LoadTableNow(Tidewell::RefFactory::cacheMap, folder + std::string(Tidewell::RefFactory::kTablePath));
    BaseRefDataMgr::LoadTableNow(Tidewell::RefProducer::cacheMap,
                                 folder + std::string(Tidewell::RefProducer::kTablePath));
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
      double bestCost = 0;
      double bestScore = std::numeric_limits<double>::max();
      const double rate = park.IncomeBasePerSec();
      for (const auto& [type, block] : park.mProducerBlocks()) {
        if (!park.IsBlockShow(type) || block->mIsMaxLevel()) continue;
        const double cost = block->mIsUnlocked() ? block->UpMainLVCost() : block->UnlockCost();
        const double wait = std::max(0.0, cost - Coins().mCoin()) / (rate > 0 ? rate : 1e-300);
        const double score = wait + cost / IncomeGain(*block);
        if (score < bestScore) {
          bestScore = score;
          best = block.get();
          bestCost = cost;
        }
      }
      if (!best) break;
      waitFor(bestCost);
      if (best->mIsUnlocked()) {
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
  const double firstPark = PlayPark(parks);
  ASSERT_EQ(parks.mCurFacID(), 2);
  std::printf("park 1 -> 2: %.1f min\n", firstPark / 60);
  EXPECT_GT(firstPark, 100 * 60.0);
  EXPECT_LT(firstPark, 130 * 60.0);
  for (int park = 2; park < 5; ++park) {
    const double hours = PlayPark(parks) / 3600;
    ASSERT_EQ(parks.mCurFacID(), park + 1);
    std::printf("park %d -> %d: %.1f h\n", park, park + 1, hours);
  }
}

}  // namespace
