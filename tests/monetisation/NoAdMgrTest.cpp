/*
 * Checks how purchases grant a timed or a permanent no-ads period, how a grant removes the banner,
 * and how rewards are counted against a daily cap. Purchases arrive as broadcast events, so the
 * manager has to exist before Buy is called. Each placement's count is stored under a key that
 * ends in the local date, and one list string names these keys so that ClearNoUsedData can find
 * those of other days. The tests move a fake clock to end a period or change the day, and ask the
 * data manager whether an ad is still offered.
 */
#include "monetisation/NoAdMgr.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "monetisation/MonetisationFixture.h"
#include "shell/events/ShopEvents.h"
#include "framework/prefs/LocalSave.h"

namespace {

using montest::kStart;
using montest::NoAdEvents;

// Seven days of 86400 s, the time that one purchase of the timed product adds.
constexpr std::int64_t kWeek = 604800;

class NoAdMgrTest : public montest::MonetisationTest {
 protected:
  static void Buy(const std::string& id) { Pebblekit::EventManager::Broadcast(LGEventPurchaseSuccess(id)); }
  static std::int64_t StoredEnd() { return Pebblekit::LocalSave::GetLong("Global_NoAd_EndTime", 0); }
};

TEST_F(NoAdMgrTest, TimedPurchasesExtendARunningPeriodOrStartAFreshOne) {
  NoAdMgr& noAds = StartNoAds();
  NoAdEvents events;
  events.Listen();
  EXPECT_TRUE(NoAdMgr::IsEnabled);
  EXPECT_FALSE(noAds.IsNoAd());
  EXPECT_EQ(noAds.LeftTimeOfNoAd(), 0.0);

  const std::int64_t first = Now();
  Buy("noadslite");
  clock.Advance(100);
  Buy("noadslite");
  // The second purchase adds to the running end and not to the current time. The end is therefore
  // two full weeks after the first purchase, and 100 s later 1209600 - 100 = 1209500 s are left.
  EXPECT_EQ(StoredEnd(), first + 2 * kWeek);
  EXPECT_DOUBLE_EQ(noAds.LeftTimeOfNoAd(), 2.0 * kWeek - 100);
  EXPECT_TRUE(noAds.IsNoAd());
  EXPECT_FALSE(noAds.IsNoAdForever());
  EXPECT_EQ(events.saves, 2);
  // The second grant broadcasts a change too, although no-ads was already on.
  EXPECT_EQ(events.changes, (std::vector<bool>{true, true}));

  // With the 100 s from before, this lands 100 s past the end. The time left stops at 0, and the
  // next purchase counts from now, so the lapsed seconds are not taken off it.
  clock.Advance(2.0 * kWeek);
  EXPECT_FALSE(noAds.IsNoAd());
  EXPECT_EQ(noAds.LeftTimeOfNoAd(), 0.0);
  Buy("noadslite");
  EXPECT_EQ(StoredEnd(), Now() + kWeek);
}

TEST_F(NoAdMgrTest, ThePermanentProductKeepsTheTimedEndAndOtherIdsChangeNothing) {
  NoAdMgr& noAds = StartNoAds();
  Buy("shop_gems");
  Buy("");
  EXPECT_FALSE(noAds.IsNoAd());
  // An unknown or empty id must not even create the end-time key.
  EXPECT_FALSE(Store().HasKey("Global_NoAd_EndTime"));

  Buy("noadslite");
  const std::int64_t end = StoredEnd();
  Buy("noadsplus");
  EXPECT_TRUE(noAds.IsNoAdForever());
  EXPECT_EQ(Store().GetInt("Global_NoAd"), 1);
  EXPECT_EQ(StoredEnd(), end);

  // Ten weeks lie well past the one-week end, so only the permanent flag can still make the answer
  // true.
  clock.Advance(10.0 * kWeek);
  EXPECT_TRUE(noAds.IsNoAd());
}

TEST_F(NoAdMgrTest, TheScenesProductIdsAreTheOnesGranted) {
  // The ids are set before the manager is created. With them in place noadsplus, which grants the
  // permanent period in the other tests, grants nothing.
  dataMgr->mTmpNoAd = "week_pass";
  dataMgr->mForeverNoAd = "lifetime_pass";
  NoAdMgr& noAds = StartNoAds();
  Buy("noadsplus");
  EXPECT_FALSE(noAds.IsNoAd());
  Buy("week_pass");
  EXPECT_TRUE(noAds.IsNoAd() && !noAds.IsNoAdForever());
  Buy("lifetime_pass");
  EXPECT_TRUE(noAds.IsNoAdForever());
}

TEST_F(NoAdMgrTest, GrantingNoAdsTakesTheBannerAwayAtOnce) {
  dataMgr->mIsShowBanner = true;
  for (const bool forever : {false, true}) {
    SCOPED_TRACE(forever);
    // Removes the grant stored by the first pass, so that the second manager starts without no-ads
    // and shows the banner again.
    Store().DeleteAll();
    engine::LogCapture log;
    NoAdMgr& noAds = StartNoAds();
    EXPECT_TRUE(noAds.mIsShowBanner());
    EXPECT_TRUE(dataMgr->mShowBannerCalled);
    // The quotient is 116.725; after the grant the height has to be exactly 0.
    EXPECT_FLOAT_EQ(dataMgr->mBannerHeight(), 224112.0f / 1920.0f);
    if (forever) {
      noAds.NoAd();
    } else {
      noAds.IncNoAdForSecs(60);
    }
    EXPECT_FALSE(noAds.mIsShowBanner());
    EXPECT_EQ(dataMgr->mBannerHeight(), 0.0f);
    EXPECT_EQ(log.Count("NoAdMgr ProcessBanner show:True"), 1u);
    EXPECT_EQ(log.Count("NoAdMgr ProcessBanner show:False"), 1u);
  }
}

TEST_F(NoAdMgrTest, TheBannerStaysOffWhileTheDesignerSwitchIsOff) {
  NoAdMgr& noAds = StartNoAds();
  EXPECT_FALSE(noAds.mIsShowBanner());
  EXPECT_FALSE(dataMgr->mShowBannerCalled);
}

TEST_F(NoAdMgrTest, RewardsAreCountedPerPlacementAndDayOnlyWhileNoAdsIsOwned) {
  NoAdMgr& noAds = StartNoAds();
  noAds.IncLimitCount(CommonAdType::CommonAD_Spin, 1);
  EXPECT_EQ(noAds.QueryUsedCount(CommonAdType::CommonAD_Spin), 0);
  EXPECT_FALSE(Store().HasKey("NoAdLimit_Keys"));

  noAds.IncNoAdForSecs(3600);
  for (int i = 0; i < 50; ++i) noAds.IncLimitCount(CommonAdType::CommonAD_Spin, 1);
  noAds.IncLimitCount(CommonAdType::CommonAD_Income, 2);
  EXPECT_EQ(Store().GetInt("NoAdLimit_CommonAD_Spin_2025_03_09"), 50);
  EXPECT_EQ(Store().GetInt("NoAdLimit_CommonAD_Income_2025_03_09"), 2);
  // Fifty increments list the Spin key only once. Entries stand in order of first use, with two
  // commas between them and none at the end.
  EXPECT_EQ(Store().GetString("NoAdLimit_Keys"),
            "NoAdLimit_CommonAD_Spin_2025_03_09,,NoAdLimit_CommonAD_Income_2025_03_09");
  // The cap is reached at equality, 50 used of 50, and not only beyond it.
  EXPECT_TRUE(noAds.IsLimiteForMax(CommonAdType::CommonAD_Spin, 50));

  // The period ends the same day: the count stays, the cap no longer applies.
  clock.Advance(3600);
  // The clock now stands exactly on the end of the 3600 s, and that second already counts as over.
  EXPECT_FALSE(noAds.IsLimiteForMax(CommonAdType::CommonAD_Spin, 10));
  EXPECT_EQ(noAds.QueryUsedCount(CommonAdType::CommonAD_Spin), 50);
}

TEST_F(NoAdMgrTest, WithNoAdsEachPlacementIsOfferedUpToItsDailyCap) {
  NoAdMgr& noAds = StartNoAds();
  noAds.NoAd();
  SetAdLoaded(true);
  dataMgr->mCommonAd2CountDict.Set(CommonAdType::CommonAD_Spin, 3);
  struct Case {
    CommonAdType placement;
    int cap;
  };
  for (const Case& c : {Case{CommonAdType::CommonAD_Spin, 3}, Case{CommonAdType::CommonAD_Offline, 10}}) {
    SCOPED_TRACE(engine::EnumName(c.placement));
    // Stops one short of the cap so that the checks below sit on both sides of the limit: with a
    // cap of 3, two uses still offer the ad and the third ends the offer.
    for (int i = 1; i < c.cap; ++i) noAds.IncLimitCount(c.placement, 1);
    EXPECT_TRUE(dataMgr->CanShowRewardAD(c.placement));
    noAds.IncLimitCount(c.placement, 1);
    EXPECT_TRUE(noAds.IsLimiteForMax(c.placement, c.cap));
    EXPECT_FALSE(dataMgr->CanShowRewardAD(c.placement));
  }
  EXPECT_TRUE(dataMgr->CanShowRewardAD(CommonAdType::CommonAD_Income));

  // Local midnight: the same placement counts from 0 under the new day's key.
  clock.SetLocal({2025, 3, 10, 0, 0, 1, 0});
  EXPECT_TRUE(dataMgr->CanShowRewardAD(CommonAdType::CommonAD_Spin));
  noAds.IncLimitCount(CommonAdType::CommonAD_Spin, 1);
  EXPECT_EQ(Store().GetInt("NoAdLimit_CommonAD_Spin_2025_03_10"), 1);
  // The change of day alone deletes nothing; the old count waits for ClearNoUsedData.
  EXPECT_EQ(Store().GetInt("NoAdLimit_CommonAD_Spin_2025_03_09"), 3);
}

TEST_F(NoAdMgrTest, FocusLossDeletesTheCountsOfOtherDaysOnly) {
  NoAdMgr& noAds = StartNoAds();
  noAds.NoAd();
  noAds.IncLimitCount(CommonAdType::CommonAD_Spin, 4);
  clock.SetLocal({2025, 3, 10, 9, 0, 0, 0});
  noAds.IncLimitCount(CommonAdType::CommonAD_Spin, 1);
  noAds.IncLimitCount(CommonAdType::CommonAD_Gift, 1);

  engine::LogCapture log;
  noAds.ClearNoUsedData();
  EXPECT_FALSE(Store().HasKey("NoAdLimit_CommonAD_Spin_2025_03_09"));
  EXPECT_EQ(Store().GetInt("NoAdLimit_CommonAD_Spin_2025_03_10"), 1);
  EXPECT_EQ(Store().GetString("NoAdLimit_Keys"),
            "NoAdLimit_CommonAD_Spin_2025_03_10,,NoAdLimit_CommonAD_Gift_2025_03_10");
  // The line is logged for kept keys as well as deleted ones, so it shows that a key was looked
  // at, not that it was removed.
  EXPECT_EQ(log.Count("ClearNoUsedData key:NoAdLimit_CommonAD_Spin_2025_03_09"), 1u);
  EXPECT_EQ(log.Count("ClearNoUsedData key:NoAdLimit_CommonAD_Gift_2025_03_10"), 1u);

  // A deleted day counts from 0 when the clock goes back to it, and is listed again.
  clock.SetLocal({2025, 3, 9, 23, 0, 0, 0});
  EXPECT_EQ(noAds.QueryUsedCount(CommonAdType::CommonAD_Spin), 0);
  noAds.IncLimitCount(CommonAdType::CommonAD_Spin, 1);
  EXPECT_EQ(Store().GetInt("NoAdLimit_CommonAD_Spin_2025_03_09"), 1);
  EXPECT_TRUE(Store().GetString("NoAdLimit_Keys").ends_with(",,NoAdLimit_CommonAD_Spin_2025_03_09"));
}

TEST_F(NoAdMgrTest, AClockSetBackOrACorruptCountNeverGoesNegativeOrPastTheCap) {
  NoAdMgr& noAds = StartNoAds();
  noAds.NoAd();
  const std::string key = "NoAdLimit_CommonAD_Spin_2025_03_09";
  Store().SetInt(key, -7);
  // A negative stored count reads as 0, and the increment builds on that 0, giving 1 and not -6.
  EXPECT_EQ(noAds.QueryUsedCount(CommonAdType::CommonAD_Spin), 0);
  noAds.IncLimitCount(CommonAdType::CommonAD_Spin, 1);
  EXPECT_EQ(Store().GetInt(key), 1);
  noAds.IncLimitCount(CommonAdType::CommonAD_Spin, -5);
  // 1 - 5 would be -4, so the count is held at 0.
  EXPECT_EQ(Store().GetInt(key), 0);
  noAds.IncLimitCount(CommonAdType::CommonAD_Spin, std::numeric_limits<std::int32_t>::max());
  noAds.IncLimitCount(CommonAdType::CommonAD_Spin, 1);
  // The count stays at the largest 32-bit value. Wrapping around would make it negative and open
  // the cap again.
  EXPECT_EQ(Store().GetInt(key), std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(noAds.IsLimiteForMax(CommonAdType::CommonAD_Spin, 10));

  // Back a day: the older day's count starts at 0 and its cap is reached again; the later day's key is
  // deleted at the next focus loss.
  clock.SetLocal({2025, 3, 8, 12, 0, 0, 0});
  EXPECT_EQ(noAds.QueryUsedCount(CommonAdType::CommonAD_Spin), 0);
  for (int i = 0; i < 10; ++i) noAds.IncLimitCount(CommonAdType::CommonAD_Spin, 1);
  EXPECT_TRUE(noAds.IsLimiteForMax(CommonAdType::CommonAD_Spin, 10));
  noAds.ClearNoUsedData();
  // Today is now 8 March, so the key of 9 March belongs to another day even though that day is
  // still to come.
  EXPECT_FALSE(Store().HasKey(key));
}

TEST_F(NoAdMgrTest, ManyPlacementsInADayKeepTheirCountsWhenTheKeyCacheStartsOver) {
  NoAdMgr& noAds = StartNoAds();
  noAds.NoAd();
  std::vector<CommonAdType> placements;
  const auto& table = engine::EnumTableFor<CommonAdType>();
  for (std::size_t i = 0; i < table.Count(); ++i) placements.push_back(table.ValueAt(i));
  // With fewer placements than this the key cache would never fill up, and the test would not
  // reach the restart it is about.
  ASSERT_GT(placements.size(), NoAdMgr::kMaxCachedLimits + 1);
  engine::LogCapture log;
  for (const CommonAdType placement : placements) noAds.IncLimitCount(placement, 2);
  // The second pass returns to placements whose cached key may be gone by now. The total of 2 + 1
  // = 3 shows that the count was taken up from the store.
  for (const CommonAdType placement : placements) noAds.IncLimitCount(placement, 1);
  for (const CommonAdType placement : placements) {
    EXPECT_EQ(noAds.QueryUsedCount(placement), 3) << engine::EnumName(placement);
  }
  // Registering a key name a second time would log this error, so starting the cache over must not
  // make the same key twice.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "CfgKey has existed"));
}

TEST_F(NoAdMgrTest, TheGatewayPaysRewardedRequestsAtOnceAndSkipsInterstitialsUnderNoAds) {
  NoAdMgr& noAds = StartNoAds();
  noAds.IncNoAdForSecs(600);
  struct Heard : engine::Trackable {
    int rewards = 0;
    void OnReward(const LGRVRewardUser&) { ++rewards; }
  } heard;
  Pebblekit::EventManager::AddListener(&heard, &Heard::OnReward);
  engine::LogCapture log;
  bool done = false;
  dataMgr->ShowRewardAD(CommonAdType::CommonAD_Offline, [&done] { done = true; });
  // The done action has run inside the call, with no frame stepped, while the reward event and the
  // stored reward count stay untouched.
  EXPECT_TRUE(done);
  EXPECT_EQ(heard.rewards, 0);
  EXPECT_FALSE(Store().HasKey("Global_AdRewardCount"));
  dataMgr->ShowIntertitialAd();
  EXPECT_TRUE(log.Contains("DataMgr  ShowInterstitialAD "));
  // Has to be checked before the second call, because the capture covers both. Under no-ads the
  // call ends before this log line, and once the 600 s are over the same call reaches it.
  EXPECT_FALSE(log.Contains("【Skip Inter!"));

  clock.Advance(600);
  dataMgr->ShowIntertitialAd();
  EXPECT_TRUE(log.Contains("【Skip Inter!"));
}

}  // namespace
