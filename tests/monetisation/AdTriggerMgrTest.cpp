/*
 * Checks the timer that decides when an interstitial is due, the things that restart it, and the
 * coins that go with a show. UpdateShowAdTime adds up mCurShowAdTime until it reaches
 * TriggerAdAfterSecs, and the show then passes through the veto callback to a request on dataMgr.
 * Requests and ad events set the time and click count back to zero. Tests that check a payment
 * register an income first, because the bonus is worked out from it.
 */
#include "monetisation/AdTriggerMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "monetisation/AdHintWindow.h"
#include "monetisation/MonetisationFixture.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "park/model/FactoryModes.h"
#include "shell/events/MoneyEvents.h"

namespace {

// Ten seconds of this rate make 12345 coins, which the prompt shortens to "12.3K".
class FixedIncome final : public Tidewell::IModeIncome {
 public:
  double IncomeBasePerSec() override { return 1234.5; }
};

class AdTriggerMgrTest : public montest::MonetisationTest {
 protected:
  AdTriggerMgrTest() : trigger(AdTriggerMgr::Create()) {}
  // The registered income is a local of the test body, so FactoryMgr must not keep the pointer
  // once the test is over.
  ~AdTriggerMgrTest() override { Tidewell::FactoryMgr::Instance().RegIncome(nullptr); }

  // Gives both counters values other than zero so that a reset can be seen. It has to run again
  // for each case.
  void Dirty() {
    trigger.mCurShowAdTime = 90.0f;
    trigger.mClickCount = 4;
  }

  AdTriggerMgr& trigger;
};

TEST_F(AdTriggerMgrTest, EveryAdRequestRewardAndInterstitialRestartsTheTrigger) {
  struct Case {
    std::string name;
    std::function<void()> run;
    std::string line;
  };
  // The first two cases are requests made through dataMgr, the last two are events raised directly
  // on the ads handler. They need no loaded ad to restart the trigger.
  const std::vector<Case> cases = {
      {"rewarded request", [this] { dataMgr->ShowRewardAD(CommonAdType::CommonAD_Spin, [] {}); },
       "DataMgr commonAdType:CommonAD_Spin"},
      {"interstitial request", [this] { dataMgr->ShowIntertitialAd(); }, "DataMgr  ShowInterstitialAD "},
      {"reward earned", [] { Kestrel::Bundles::Internal::AdsHandler::Instance().OnRVRewardUserEvent.Invoke(); },
       "AdTriggerMgr LGRVRewardUser"},
      {"interstitial shown", [] { Kestrel::Bundles::Internal::AdsHandler::Instance().OnInterShownEvent.Invoke(); },
       "AdTriggerMgr LGInterShown"},
  };
  EXPECT_TRUE(AdTriggerMgr::IsEnabled);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dirty();
    engine::LogCapture log;
    c.run();
    EXPECT_EQ(trigger.mCurShowAdTime, 0.0f);
    EXPECT_EQ(trigger.mClickCount, 0);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

// The time is checked first and fails silently at 119. From 120 on, a refusal leaves a log line
// that tells a missing ad from a veto.
TEST_F(AdTriggerMgrTest, AnInterstitialIsDueOnlyAfterTheTriggerTimeWithoutVetoAndWithOneReady) {
  engine::LogCapture log;
  trigger.mCurShowAdTime = 119.0f;
  EXPECT_FALSE(trigger.mCanShowAD());
  EXPECT_TRUE(log.Lines().empty());

  // The limit is inclusive: at exactly 120 the trigger already goes on to ask for an ad.
  trigger.mCurShowAdTime = 120.0f;
  EXPECT_FALSE(trigger.mCanShowAD());
  EXPECT_EQ(log.Count("Ad Not Ready"), 1u);

  // With no callback set, nothing is vetoed.
  EXPECT_FALSE(trigger.IsIgnoreAD());
  trigger.mShouldIgnoreAD = [] { return true; };
  EXPECT_TRUE(trigger.IsIgnoreAD());
  EXPECT_FALSE(trigger.mCanShowAD());
  EXPECT_EQ(log.Count("AdTriggerMgr IgnoreAD"), 1u);
}

TEST_F(AdTriggerMgrTest, TheTriggerTimeRunsOutIntoAShowThatNeedsAReadyInterstitial) {
  // Two seconds at 0.1 per frame put the show on the twentieth update, so the nineteen before it
  // must stay quiet.
  dataMgr->TriggerAdAfterSecs = 2;
  engine::LogCapture log;
  for (int frame = 0; frame < 19; ++frame) {
    player.Step(0.1f);
    trigger.UpdateShowAdTime();
  }
  EXPECT_FALSE(log.Contains("AdTriggerMgr  ShowInterstitialAD "));
  player.Step(0.1f);
  trigger.UpdateShowAdTime();
  // The time starts over although no interstitial was ready, so the next try comes after a full
  // interval and not on the next frame.
  EXPECT_EQ(trigger.mCurShowAdTime, 0.0f);
  EXPECT_TRUE(log.Contains("AdTriggerMgr  ShowInterstitialAD "));
  EXPECT_TRUE(log.Contains("Ad Not Ready"));
  EXPECT_FALSE(trigger.mIsAdWinShow());

  // The frame hook itself never advances the time.
  for (int frame = 0; frame < 10; ++frame) {
    // Ten frames of half a second add up to 5, more than the 2 needed, so LogicUpdate would show
    // up here if it counted time.
    player.Step(0.5f);
    trigger.LogicUpdate();
  }
  EXPECT_EQ(trigger.mCurShowAdTime, 0.0f);
}

// Both ways of showing must stop at the veto, before the request and before any coins are paid.
TEST_F(AdTriggerMgrTest, AVetoedShowStopsBeforeTheAdAndThePayment) {
  Tidewell::CoinMgr& coins = Tidewell::CoinMgr::Create();
  FixedIncome income;
  Tidewell::FactoryMgr::Instance().RegIncome(&income);
  trigger.mShouldIgnoreAD = [] { return true; };
  engine::LogCapture log;
  trigger.ShowAdNoHint();
  trigger.ShowAd();
  EXPECT_EQ(log.Count("AdTriggerMgr IgnoreAD"), 2u);
  EXPECT_FALSE(log.Contains("DataMgr  ShowInterstitialAD "));
  EXPECT_EQ(coins.mCoin(), 0.0);

  trigger.mShouldIgnoreAD = nullptr;
  trigger.ShowAdNoHint();
  EXPECT_TRUE(log.Contains("DataMgr  ShowInterstitialAD "));
  // 1234.5 per second times 10. The coins are there right after the call, without waiting for the
  // interstitial to be reported as shown.
  EXPECT_DOUBLE_EQ(coins.mCoin(), 12345.0);
}

TEST_F(AdTriggerMgrTest, TheBonusPromptShowsTenSecondsOfIncomeAndPaysItOnClaim) {
  Tidewell::CoinMgr& coins = Tidewell::CoinMgr::Create();
  FixedIncome income;
  Tidewell::FactoryMgr::Instance().RegIncome(&income);
  struct Flights : engine::Trackable {
    std::vector<int> counts;
    void On(const LGCoinFly& evt) { counts.push_back(evt.mCount); }
  } flights;
  Pebblekit::EventManager::AddListener(&flights, &Flights::On);

  AdHintWindow::OpenWindow();
  AdHintWindow* window = AdHintWindow::Instance();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->mAdHintArtWin, nullptr);
  EXPECT_TRUE(window->hasOpen);
  EXPECT_EQ(window->mAdHintArtWin->mTxtReward->text(), "12.3K");
  // Set by hand so that the claim has something to clear; the last check would otherwise pass
  // without it.
  trigger.SetAdWinShow(true);

  engine::LogCapture log;
  window->mAdHintArtWin->mBtnClaim->onClick.Invoke();
  EXPECT_FALSE(window->hasOpen);
  EXPECT_TRUE(log.Contains("DataMgr  ShowInterstitialAD "));
  EXPECT_DOUBLE_EQ(coins.mCoin(), 12345.0);
  // One flight of ten icons, a count that does not follow the 12345 coins paid.
  EXPECT_EQ(flights.counts, std::vector<int>{10});
  EXPECT_FALSE(trigger.mIsAdWinShow());
}

}  // namespace
