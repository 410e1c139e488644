/*
 * Checks what a player is paid for time away and how play time is counted, with the wall clock and
 * the game time moved by hand. A pause stores the wall-clock time, the resume measures the seconds
 * since then, and about one game second later the wallet gets capped seconds x income per second x
 * a share. A longer absence also opens a window that pays the unshared income twice or three
 * times. Restarts are imitated by destroying a manager, dropping the key objects and creating the
 * manager again over the same store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/resources/Resources.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "park/BoostFixture.h"
#include "park/economy/OfflineMgr.h"
#include "park/economy/PlayTimeMgr.h"
#include "park/model/FactoryMgr.h"
#include "park/ui/OfflineWindow.h"
#include "ui/window/WindowMgr.h"

using Tidewell::OfflineMgr;
using Tidewell::OfflineWindow;
using Tidewell::PlayTimeMgr;

namespace {

// The income source has to be registered before any resume, because the credit is worked out from
// its income per second. The asset root and UI path are set first so that the window's template
// can be found.
class OfflineTest : public BoostTest {
 protected:
  OfflineTest() {
    engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
    WindowMgr::Instance().RegUIPath("Tidewell/UI");
    Tidewell::FactoryMgr::Instance().RegIncome(&income);
    OfflineMgr::Create();
  }
  ~OfflineTest() override { engine::Template::ClearCache(); }

  static OfflineMgr& Offline() { return *OfflineMgr::Instance(); }
  static OfflineWindow* Window() { return OfflineWindow::Instance(); }
  // The instance can be null before the first opening and can outlive a closing, so both the
  // pointer and hasOpen are tested.
  static bool WindowOpen() { return Window() && Window()->hasOpen; }

  // A stop after this long running, a pause of away seconds on the wall clock, and the resume.
  void PauseFor(double away) {
    // The pause must come before the clock moves, since it stores the start of the span. No frames
    // run in between, so game time stands still while the player is away.
    Offline().OnPause(true);
    clock.Advance(away);
    Offline().OnPause(false);
  }

  // A first start then a stop, so that a pause is stored.
  void FirstRun() {
    Offline().OnPause(false);
    Run(5.0f);
  }

  parktest::FakeIncome income;
};

TEST_F(OfflineTest, TheTimeAwayIsCreditedAfterOneSecondCappedAndTheWindowOffersMore) {
  // With 10 per second and a share of 0.1, one second away is worth one coin: 200 s give 200, and
  // 3600 s are cut to 300. Exactly 60 s opens no window, and a clock set back an hour pays 0, not
  // a negative sum.
  struct Case {
    double away;
    double credit;
    bool window;
  };
  // 10 per second, 0.1 of it, at most 300 s; the window only after more than 60 s.
  const Case cases[] = {{200, 200, true}, {3600, 300, true}, {45, 45, false}, {60, 60, false}, {-3600, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    // The cases share one fixture, so a window left open by the case before would make
    // WindowOpen() true here.
    if (Window()) WindowMgr::Instance().CloseWindow<OfflineWindow>();
    FirstRun();
    // Coins add up over the cases, so the credit is measured as a difference.
    const double before = Coins().mCoin();
    PauseFor(c.away);
    // The resume moves the stored time to now, also when the clock went backwards, so the same
    // span is not paid again.
    EXPECT_EQ(Offline().mKeyLastTimes().Val(), Util::CurrentSeconds());
    // 0.9 s stays just under the one-second delay; the further 0.2 s make 1.1 s and pass it.
    Run(0.9f);
    EXPECT_DOUBLE_EQ(Coins().mCoin(), before);
    Run(0.2f);
    EXPECT_NEAR(Coins().mCoin() - before, c.credit, 1e-4);
    EXPECT_EQ(WindowOpen(), c.window);
  }
}

TEST_F(OfflineTest, TheWindowShowsTheFullIncomeAndPaysItTwiceOrThrice) {
  FirstRun();
  PauseFor(200);
  Run(1.1f);
  ASSERT_TRUE(WindowOpen());
  OfflineWindow& window = *Window();
  // The window works with the full income, 200 s x 10 = 2000, and not with the tenth that was
  // already credited.
  EXPECT_DOUBLE_EQ(window.reward, 2000.0);
  // 200 s are 3.33 minutes, shown as a whole 3, against the 300 s cap, which is 5 minutes.
  EXPECT_EQ(window.mArtWin->mTxtSecProgress->text(), "3min/5min");
  EXPECT_FLOAT_EQ(window.mArtWin->mImgSecProgress->fillLevel(), 200.0f / 300.0f);
  EXPECT_EQ(window.mArtWin->txtCost->text(), "50");

  const double coins = Coins().mCoin();
  // One diamond short of the cost of 50: the click pays nothing and leaves the window open. The
  // next diamond makes the same click pay 3 x 2000 and spend all 50.
  Coins().AddDiamond(49);
  window.OnDiamondClick();
  EXPECT_TRUE(WindowOpen());
  EXPECT_DOUBLE_EQ(Coins().mCoin(), coins);
  Coins().AddDiamond(1);
  window.OnDiamondClick();
  EXPECT_DOUBLE_EQ(Coins().mCoin(), coins + 6000.0);
  EXPECT_DOUBLE_EQ(Coins().mDiamond(), 0.0);
  EXPECT_FALSE(WindowOpen());
  // The advert pays 2 x 2000 on top of the 6000, which makes 10000. It is called on the closed
  // window, whose object and reward are still there.
  window.SuccessAD();
  EXPECT_DOUBLE_EQ(Coins().mCoin(), coins + 10000.0);
}

TEST_F(OfflineTest, NothingEarnedOpensNoWindowAndAFirstStartCreditsNothing) {
  // No pause has been stored yet, so there is no span to pay for, even after the one-second delay
  // has passed.
  Offline().OnPause(false);
  Run(2.0f);
  EXPECT_DOUBLE_EQ(Coins().mCoin(), 0.0);
  // 200 s away is long enough for the window, so the missing income alone keeps it shut.
  income.perSec = 0.0;
  Run(1.0f);
  PauseFor(200);
  Run(1.1f);
  EXPECT_FALSE(WindowOpen());
}

TEST_F(OfflineTest, VaultsLengthenTheCapAndRaiseTheShare) {
  struct Case {
    Tidewell::VaultType vault;
    int level;
    double credit;
  };
  // OfflineTimeMulti: 0.1 x level + 1.2 on the cap; OfflineValMulti: 0.1 x level + 1.1 on the share.
  // 10 per second: 420 s x 0.1, and 300 s x 0.1 x 1.2.
  const Case cases[] = {{Tidewell::VaultType::OfflineTimeMulti, 2, 420.0},
                        {Tidewell::VaultType::OfflineValMulti, 1, 360.0}};
  // An absence of 3600 s is above both caps, so the credit shows the cap and the share directly:
  // 300 x 1.4 = 420 s for the first case, a share of 0.1 x 1.2 for the second.
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.vault));
    const float base = c.vault == Tidewell::VaultType::OfflineTimeMulti ? 1.2f : 1.1f;
    parktest::OneVault vaults(c.vault, 0.1f * static_cast<float>(c.level) + base);
    Tidewell::ParkSeams::Install(&vaults);
    FirstRun();
    const double before = Coins().mCoin();
    PauseFor(3600);
    Run(1.1f);
    EXPECT_NEAR(Coins().mCoin() - before, c.credit, 1e-3);
    // The fake lives for one pass of the loop, so it is taken out before it goes out of scope. The
    // cast picks the Install overload for vaults.
    Tidewell::ParkSeams::Install(static_cast<Tidewell::IVaultReads*>(nullptr));
  }
}

TEST_F(OfflineTest, SavesWhileRunningMoveTheLastKnownTimeSoACrashCountsOnlyTimeAway) {
  FirstRun();
  Run(100.0f);
  dataMgr->SaveData();
  const std::int64_t saved = Util::CurrentSeconds();
  EXPECT_EQ(Offline().mKeyLastTimes().Val(), saved);
  // Played on for 200 s after the save, then killed: no pause stored.
  clock.Advance(200);
  // Dropping the manager and the key objects forces the next start to read the time from the
  // store. The last stored time is the save, so 200 s + 50 s = 250 s are paid, still under the
  // cap.
  OfflineMgr::DestroyInstance();
  Pebblekit::CfgPublicData::Reset();
  clock.Advance(50);
  OfflineMgr::Create();
  const double before = Coins().mCoin();
  Offline().OnPause(false);
  Run(1.1f);
  EXPECT_NEAR(Coins().mCoin() - before, 250.0, 1e-3);

  // While paused a save keeps the pause time.
  Offline().OnPause(true);
  // If a save moved the time during a pause, the 30 s already spent away would be lost from the
  // credit.
  const std::int64_t paused = Util::CurrentSeconds();
  clock.Advance(30);
  dataMgr->SaveData();
  EXPECT_EQ(Offline().mKeyLastTimes().Val(), paused);
}

TEST_F(OfflineTest, ATimeScaleOfZeroHoldsTheCredit) {
  FirstRun();
  PauseFor(100);
  // The delay before the credit runs on scaled game time. At rate 0 five seconds of frames do not
  // use it up, and the credit is held, not dropped, until the rate is 1 again.
  engine::Time::SetClockRate(0.0f);
  Run(5.0f);
  EXPECT_DOUBLE_EQ(Coins().mCoin(), 0.0);
  engine::Time::SetClockRate(1.0f);
  Run(1.1f);
  EXPECT_NEAR(Coins().mCoin(), 100.0, 1e-3);
}

TEST_F(OfflineTest, ADaylightSavingChangeCountsLocalTimeAndNeverANegativeSpan) {
  struct Case {
    engine::DateTime pausedAt;
    std::int32_t pausedOffset;
    engine::DateTime resumedAt;
    std::int32_t resumedOffset;
    double credit;
  };
  // Clocks back an hour 20 minutes after the pause: the local clock reads 40 minutes earlier. Clocks
  // forward an hour 2 minutes after the pause: it reads 62 minutes later, capped to 300 s.
  const Case cases[] = {{{2026, 10, 25, 2, 50, 0}, 7200, {2026, 10, 25, 2, 10, 0}, 3600, 0.0},
                        {{2026, 3, 29, 1, 59, 0}, 3600, {2026, 3, 29, 3, 1, 0}, 7200, 300.0}};
  // The true spans are 20 minutes and 2 minutes, which would pay 300 and 120. The expected 0 and
  // 300 therefore come out only if local time is compared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.credit);
    FirstRun();
    const double before = Coins().mCoin();
    {
      // This clock ends with its block, so the two fake clocks never overlap.
      engine::FakeWallClock paused(c.pausedAt, c.pausedOffset);
      Offline().OnPause(true);
    }
    engine::FakeWallClock resumed(c.resumedAt, c.resumedOffset);
    Offline().OnPause(false);
    EXPECT_EQ(Offline().mKeyLastTimes().Val(), Util::CurrentSeconds());
    Run(1.1f);
    EXPECT_NEAR(Coins().mCoin() - before, c.credit, 1e-3);
  }
}

class PlayTimeTest : public BoostTest {
 protected:
  // Steps game time and the manager by hand. The slack of 1e-4 keeps a rounding error in the float
  // sum from adding one more frame.
  void Frames(float seconds, float dt) {
    for (float passed = 0.0f; passed < seconds - 1e-4f; passed += dt) {
      engine::Time::Advance(dt);
      PlayTimeMgr::Instance()->LogicUpdate();
    }
  }
};

TEST_F(PlayTimeTest, PlayTimeCountsTenSecondStepsAndKeepsTheRest) {
  PlayTimeMgr& play = PlayTimeMgr::Create();
  const std::int64_t start = Util::CurrentSeconds();
  EXPECT_TRUE(play.IsFirstPlay());
  std::vector<double> totals;
  struct Listener : engine::Trackable {
    std::vector<double>* totals;
    void On(const LGPlayTimeChange& evt) { totals->push_back(evt.mNewVal); }
  } listener;
  listener.totals = &totals;
  Pebblekit::EventManager::AddListener(&listener, &Listener::On);
  // 25 s in steps of 0.5 s fill two steps of ten, so 10 and 20 are sent as totals and 5 s wait in
  // mPassTime for the next step.
  Frames(25.0f, 0.5f);
  EXPECT_DOUBLE_EQ(play.mPlaySecs(), 20.0);
  EXPECT_NEAR(play.mPassTime, 5.0f, 1e-4f);
  EXPECT_EQ(totals, (std::vector<double>{10.0, 20.0}));
  engine::Time::SetClockRate(0.0f);
  Frames(30.0f, 0.5f);
  EXPECT_DOUBLE_EQ(play.mPlaySecs(), 20.0);
  engine::Time::SetClockRate(1.0f);

  // Two days and 5 s count as 2 whole days. The start time must survive the restart through the
  // store, or the count would begin again at 0.
  clock.Advance(86400.0 * 2 + 5);
  PlayTimeMgr::DestroyInstance();
  Pebblekit::CfgPublicData::Reset();
  PlayTimeMgr& again = PlayTimeMgr::Create();
  EXPECT_FALSE(again.IsFirstPlay());
  EXPECT_EQ(Store().GetString("Global_PlayStartTime", ""), std::to_string(start));
  EXPECT_EQ(again.mPlayDays(), 2);
  // The clock now stands before the stored start, and the day count stops at 0 instead of going
  // negative.
  clock.Advance(-86400.0 * 5);
  EXPECT_EQ(again.mPlayDays(), 0);
}

}  // namespace
