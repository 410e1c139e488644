/*
 * Exercises an integer preference that is stored as text made of the local date, two underscores
 * and the number, and that counts only on that date. The fake clock starts 30 seconds before
 * midnight so a test can step over the day change. Reading the raw text through Store() separates
 * a value that merely reads as its default from one that was overwritten.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkTest.h"
#include "engine/core/WallClock.h"
#include "framework/prefs/IntDayCfgKey.h"

using Pebblekit::CfgPublicData;
using Pebblekit::IntDayCfgKey;

namespace {

class IntDayCfgKeyTest : public FrameworkTest {
 protected:
  engine::FakeWallClock clock{{2024, 3, 5, 23, 59, 30}};
};

}  // namespace

TEST_F(IntDayCfgKeyTest, ValueLastsUntilLocalMidnightThenReadsDefaultWithoutWrite) {
  IntDayCfgKey ads("NoAdLimit_Income", 0);
  int events = 0;
  ads.OnChange0 += [&] { ++events; };
  ads.SetVal(3);
  EXPECT_EQ(Store().GetString("NoAdLimit_Income"), "2024_03_05__3");
  EXPECT_EQ(ads.mDayStr(), "2024_03_05");
  EXPECT_EQ(ads.Val(), 3);

  // 23:59:30 plus 29 seconds is still 5 March; the next second is midnight, and the value expires
  // exactly there.
  clock.Advance(29);
  EXPECT_EQ(ads.Val(), 3);
  clock.Advance(1);
  EXPECT_TRUE(ads.mIsExpired());
  EXPECT_EQ(ads.Val(), 0);
  EXPECT_EQ(Store().GetString("NoAdLimit_Income"), "2024_03_05__3");
  // Expiry raises no event; the single count comes from SetVal(3).
  EXPECT_EQ(events, 1);

  ads.SetVal(-1);
  EXPECT_EQ(Store().GetString("NoAdLimit_Income"), "2024_03_06__-1");
  EXPECT_FALSE(ads.mIsExpired());
  EXPECT_EQ(ads.Val(), -1);
}

TEST_F(IntDayCfgKeyTest, NewKeyReadsTodaysValueAndDefaultForAnotherDay) {
  Store().SetString("today", "2024_03_05__4");
  Store().SetString("yesterday", "2024_03_04__4");
  IntDayCfgKey today("today", 1);
  IntDayCfgKey yesterday("yesterday", 1);
  EXPECT_EQ(today.Val(), 4);
  EXPECT_EQ(yesterday.Val(), 1);
  EXPECT_EQ(yesterday.mDayStr(), "2024_03_04");

  clock.SetLocal({2024, 3, 6, 0, 0, 1});
  CfgPublicData::Reset();
  EXPECT_EQ(IntDayCfgKey("today", 1).Val(), 1);
}

TEST_F(IntDayCfgKeyTest, BrokenStoredTextReadsDefault) {
  // Several texts carry today's date, so their default must come from the unreadable number and
  // not from expiry.
  const char* texts[] = {"", "2024_03_05", "__", "____", "2024_03_05__x", "2024_03_05____"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    CfgPublicData::Reset();
    Store().SetString("day", text);
    IntDayCfgKey key("day", 7);
    EXPECT_EQ(key.Val(), 7);
  }
}
