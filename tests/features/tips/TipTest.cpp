/*
 * Checks visitor tips from the countdown to the payout. The manager is updated on the frame tick;
 * when a countdown runs out it may pick a table row, queue a tip and announce it by event. The tip
 * button and the windows show a queued tip, and closing the window releases it, which makes room
 * for another. Tests either play game time or call the Random methods to queue a tip at once. The
 * tables must be loaded and the upgrade manager created before the tip manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/PointerRouter.h"
#include "features/ResearchFixture.h"
#include "features/missions/MissionMgr.h"
#include "features/research/UpgradeV2Window.h"
#include "features/tips/TipBtnView.h"
#include "features/tips/TipGiftWindow.h"
#include "features/tips/TipGoldItemWindow.h"
#include "features/tips/TipGuideWindow.h"
#include "features/tips/TipMgr.h"
#include "features/tips/TipNewsWindow.h"
#include "framework/events/EventManager.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "monetisation/shop/RefShop.h"
#include "monetisation/shop/ShopMgr.h"
#include "monetisation/spin/RefSpin.h"
#include "monetisation/spin/SpinMgr.h"
#include "ui/window/WindowMgr.h"
#include "shell/events/FeatureEvents.h"

using Pebblekit::EventManager;

namespace {

// The first line names the sheet, the second its columns, and data begins on the third, in line
// with the 2 and 3 passed to LoadTableByText.
constexpr const char* kGiftRows =
    "gift\nIndex\tTipGiftType\tIconStr\tDesc\n"
    "1\tGoldProduct\tTip_GoldDuck\tA golden rubber duck! Sell it for cash.\n"
    "2\tCash\tTip_CashGift\tA happy visitor left you a tip!\n";

// Keeps the announced tip ids in order. An id can still be looked up after its tip was released,
// when a pointer could not be used.
struct Shown {
  std::vector<int> ids;
  void OnShow(const LGEventShowTip& evt) { ids.push_back(evt.mTipID); }
};

}  // namespace

class TipTest : public ResearchTest {
 protected:
  void SetUp() override {
    ResearchTest::SetUp();
    park.income = 10.0;
    // Both rows start at level 0 and so give no bonus until a test raises them.
    UpgradeRows("1\t0\tEpic\tN\tI\tD\t1\t0.5\tFreeCash\t5\t1\n"
                "2\t1\tCommon\tN\tI\tD\t1\t1\tGoldProduct\t5\t1\n");
    Tables(kGiftRows, "", "");
    EventManager::AddListener<LGEventShowTip>(&shown, &Shown::OnShow);
    // The manager is looked up again on each tick because tests create it late, and one destroys
    // and remakes it; a pointer captured here would go stale. With the feature off the tick does
    // nothing.
    player.AddPhaseHandler(engine::FramePhase::Tick, [] {
      if (TipMgr* tips = TipMgr::IsEnabled ? TipMgr::Instance() : nullptr) tips->LogicUpdate();
    });
  }
  void TearDown() override {
    EventManager::RemoveListener<LGEventShowTip>(&shown, &Shown::OnShow);
    ResearchTest::TearDown();
  }

  // The maps are cleared first, since a test may call this again after SetUp has filled them.
  // Guide and news texts are bare rows that get their header here, while the gift text brings its
  // own.
  static void Tables(const std::string& gifts, const std::string& guides, const std::string& news) {
    RefTipGift::cacheMap.Clear();
    RefTipGuide::cacheMap.Clear();
    RefTipNew::cacheMap.Clear();
    D2TableMgr::LoadByTable(RefTipGift::cacheMap, D2TableMgr::LoadTableByText("tipgift", gifts, 2, 3));
    D2TableMgr::LoadByTable(RefTipGuide::cacheMap,
                            D2TableMgr::LoadTableByText("tipguide", "guide\nIndex\tTipGuideType\tIconStr\tTitleIconStr\tDesc\tTime\n" + guides, 2, 3));
    D2TableMgr::LoadByTable(RefTipNew::cacheMap, D2TableMgr::LoadTableByText("tipnew", "news\nIndex\tTitle\tIconStr\tDesc\n" + news, 2, 3));
  }
  // The upgrade manager comes first because the tip manager switches itself off when research is
  // missing.
  TipMgr& Start() {
    UpgradeMgr::Create();
    TipMgr::SwitchOn();
    return TipMgr::Create();
  }
  // Game seconds in steps of 0.5 s.
  void Play(float secs) {
    // Adding 0.5 before the cast rounds to the nearest step, so 119.5 seconds are 239 steps even
    // with a small float error.
    for (int i = 0; i < static_cast<int>(secs * 2.0f + 0.5f); ++i) player.Step(0.5f);
  }
  // Gift tips are named by their row's gift type and the others by their tip type, which keeps
  // cash and gold tips apart in the comparisons.
  static std::vector<std::string> Waiting(const TipMgr& tips) {
    std::vector<std::string> kinds;
    for (const auto& info : tips.mShowInfos) {
      const RefTipGift* gift = info->Gift();
      kinds.push_back(gift ? std::string(engine::EnumName(gift->TipGiftType)) : std::string(engine::EnumName(info->tipType)));
    }
    return kinds;
  }

  Shown shown;
};

TEST_F(TipTest, GiftAndGoldTipsComeOnTheirCountdownsAndStopAtTwoUntilOneIsReleased) {
  UpgradeRows("");
  TipMgr& tips = Start();
  // The first gift is due at 120 seconds: nothing waits after 239 steps and one tip waits after
  // the 240th.
  Play(119.5f);
  EXPECT_TRUE(tips.mShowInfos.empty());
  Play(0.5f);
  EXPECT_EQ(Waiting(tips), (std::vector<std::string>{"Cash"})) << "the first gift comes for sure";
  EXPECT_FALSE(tips.firstGift);
  // Brings the play time to 180 seconds, when the first gold tip is due.
  Play(60.0f);
  EXPECT_EQ(Waiting(tips), (std::vector<std::string>{"Cash", "GoldProduct"}));
  ASSERT_EQ(shown.ids.size(), 2u);
  EXPECT_EQ(tips.TipInfoOfID(shown.ids[1]), tips.mShowInfos[1].get());
  EXPECT_TRUE(tips.mIsGiftFull());

  // Time enough for several more tips, but with two waiting both countdowns are held at zero.
  Play(400.0f);
  EXPECT_EQ(tips.mShowInfos.size(), 2u);
  EXPECT_EQ(tips.mGiftCountDown->CurTime(), 0.0f);
  EXPECT_EQ(tips.mGoldCountDown->CurTime(), 0.0f);
  tips.ReleaseTipInfo(*tips.mShowInfos[1]);
  EXPECT_EQ(tips.TipInfoOfID(shown.ids[1]), nullptr);
  // The countdowns start from zero again after the release, so the gold tip needs its full 180
  // seconds.
  Play(180.0f);
  EXPECT_EQ(Waiting(tips), (std::vector<std::string>{"Cash", "GoldProduct"}));
}

TEST_F(TipTest, TheGoldBonusShortensTheNextGoldIntervalAndFreeCashRaisesTheGift) {
  TipMgr& tips = Start();
  // Two levels of 1 make a bonus of 2. It is set before RandomGold because that call fixes the
  // length of the next interval.
  Info(2).mLevel.SetVal(2);
  tips.RandomGold();
  EXPECT_FLOAT_EQ(tips.mGoldCountDown->mTargetTime, 80.0f);
  Info(1).mLevel.SetVal(2);
  engine::Random::Seed(7);
  const double reward = tips.mGiftReward();
  // The same seed makes the test draw the very number of seconds the method drew. This relies on
  // mGiftReward taking this range as its first draw.
  engine::Random::Seed(7);
  const float secs = engine::Random::Range(30.0f, 90.0f);
  // An income of 10 for 30 to 90 seconds, doubled because two levels of 0.5 add 100%.
  EXPECT_DOUBLE_EQ(reward, 10.0 * secs * 2.0);
}

TEST_F(TipTest, WithoutResearchOrNewsRowsNothingComesAndEachIsLoggedOnce) {
  engine::LogCapture log;
  TipMgr::SwitchOn();
  TipMgr& off = TipMgr::Create();
  EXPECT_FALSE(TipMgr::IsEnabled);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TipMgr needs UpgradeMgr switched on: no tips"));
  // A manager that switched itself off must still put up with being updated.
  off.LogicUpdate();
  TipMgr::DestroyInstance();

  // The failed creation left the feature off, so Start has to switch it on again before making a
  // new manager.
  TipMgr& tips = Start();
  tips.RandomNews();
  tips.RandomNews();
  EXPECT_TRUE(tips.mShowInfos.empty());
  int warnings = 0;
  // A matching line adds 1 and any other adds 0, which counts the warnings across both calls
  // above.
  for (const auto& line : log.Lines()) warnings += line.text == "TipMgr RandomNews: the news table is empty";
  EXPECT_EQ(warnings, 1);
  tips.RandomGuide();
  EXPECT_TRUE(tips.mShowInfos.empty()) << "no guide rows: no pick from an empty range";

  Tables(kGiftRows, "", "1\tHeat wave!\tTip_News\tThe sun is out and the whole town wants a splash.\n");
  tips.RandomNews();
  EXPECT_EQ(Waiting(tips), (std::vector<std::string>{"News"}));
  // A single waiting news tip is enough to fill the news, where gifts have room for two.
  EXPECT_TRUE(tips.mIsNewsFull());
  EXPECT_TRUE(tips.CanShowNews()) << "no gift or guide tip waits";
}

TEST_F(TipTest, GuideTipsSkipSwitchedOffFeaturesAndComeAgainAfterTheirTime) {
  Tables(kGiftRows,
         "1\tResearch\tTip_Guide\tResearch_GoldRush\tResearch makes every park better. Take a look!\t300\n"
         "2\tMission\tTip_Guide\tTip_News\tMissions pay diamonds. Check your goals!\t10\n",
         "");
  engine::LogCapture log;
  // The mission manager is never created in this test, so the Mission row counts as switched off
  // and Research is the one row left to pick.
  TipMgr& tips = Start();
  // With these two paused, the queue can receive nothing but guide tips.
  tips.mGiftCountDown->Pause();
  tips.mGoldCountDown->Pause();
  Play(120.0f);
  ASSERT_EQ(Waiting(tips), (std::vector<std::string>{"Guide"}));
  EXPECT_EQ(tips.mShowInfos[0]->Guide()->Index, 1);
  Play(240.0f);
  EXPECT_EQ(tips.mShowInfos.size(), 1u) << "research came 240 s ago, its time is 300 s";
  // Now at 480 seconds the first tip is 360 seconds old, past its 300, and the same row may come
  // again.
  Play(120.0f);
  EXPECT_EQ(tips.mShowInfos.size(), 2u);
  int skipped = 0;
  for (const auto& line : log.Lines()) skipped += line.text == "TipMgr: guide tips of Mission skipped, the feature is off";
  EXPECT_EQ(skipped, 1);
  const float elapsed = tips.mGuideCountDown->CurTime();
  Play(200.0f);
  EXPECT_EQ(tips.mShowInfos.size(), 2u);
  EXPECT_FLOAT_EQ(tips.mGuideCountDown->CurTime(), elapsed) << "two guide tips wait: the countdown pauses";
}

TEST_F(TipTest, TheGiftWindowPaysATenthOfAGoldDrawAndShowsOKAfterTwoSeconds) {
  TipMgr& tips = Start();
  tips.RandomGift();
  tips.RandomGold();
  ASSERT_EQ(tips.mShowInfos.size(), 2u);
  // Copies are taken because closing a window releases its tip, and the queue's own entry is then
  // gone while the id is still needed.
  const TipInfo gift = *tips.mShowInfos[0];
  const TipInfo gold = *tips.mShowInfos[1];

  engine::Random::Seed(11);
  TipGoldItemWindow::OpenWindow(gold);
  TipGoldItemWindow* goldWindow = TipGoldItemWindow::Instance();
  ASSERT_NE(goldWindow, nullptr);
  const double full = goldWindow->reward;
  EXPECT_GT(full, 0.0);
  Frames(10);
  ASSERT_TRUE(engine::PointerRouter::TapObject(goldWindow->mArtWin->btnSell->sceneObject()));
  EXPECT_DOUBLE_EQ(Wallet().mCoin(), full);
  EXPECT_EQ(tips.TipInfoOfID(gold.mTipID), nullptr) << "closing releases the tip";

  // The seed used for the gold window is set again, so both windows draw the same number and the
  // gift can be compared as a tenth of the gold reward.
  engine::Random::Seed(11);
  TipGiftWindow::OpenWindow(gift);
  TipGiftWindow* window = TipGiftWindow::Instance();
  ASSERT_NE(window, nullptr);
  EXPECT_NEAR(window->reward, full * 0.1, full * 1e-6);
  EXPECT_EQ(window->mArtWin->txtAdMul->text(), "x10");
  EXPECT_EQ(window->mArtWin->txtDesc->text(), "A happy visitor left you a tip!");
  // 30 frames of 0.05 are 1.5 seconds, too early for the OK button; the 12 after them bring it to
  // 2.1, just past the two seconds.
  Frames(30, 0.05f);
  EXPECT_FALSE(window->mArtWin->btnOK->sceneObject().IsActiveSelf());
  Frames(12, 0.05f);
  ASSERT_TRUE(window->mArtWin->btnOK->sceneObject().IsActiveSelf());
  const double before = Wallet().mCoin();
  ASSERT_TRUE(engine::PointerRouter::TapObject(window->mArtWin->btnOK->sceneObject()));
  EXPECT_DOUBLE_EQ(Wallet().mCoin(), before + window->reward);
  EXPECT_TRUE(tips.mShowInfos.empty());
  // The handler is called directly because the closed window can no longer be tapped.
  window->OnOKClick();
  EXPECT_DOUBLE_EQ(Wallet().mCoin(), before + window->reward) << "a closed window pays nothing more";
}

TEST_F(TipTest, TheTipButtonOpensTheGuideWhoseGoOpensTheResearchWindow) {
  Tables(kGiftRows, "1\tResearch\tTip_Guide\tResearch_GoldRush\tResearch makes every park better. Take a look!\t300\n", "");
  TipMgr& tips = Start();
  tips.RandomGuide();
  ASSERT_EQ(tips.mShowInfos.size(), 1u);

  // The button is built by hand, with an icon under it and the art view pointing at both, because
  // TipBtnView works on an art view it is given.
  engine::SceneObject& object = MakeRect("TipBtn", &Canvas(), {0.0f, 0.0f}, {100.0f, 100.0f}, true);
  engine::SceneObject& icon = MakeRect("imgIcon", &object, {0.0f, 0.0f}, {80.0f, 80.0f}, true);
  auto& art = object.AddComponent<TQArt::TipBtnArtView>();
  art.btnTip = &object.AddComponent<engine::Button>();
  art.imgIcon = icon.GetComponent<engine::Image>();
  // Hidden before the view is made, so that the active state checked below must come from Show.
  object.SetActive(false);
  TipBtnView button(art);
  button.Show(*tips.mShowInfos[0]);
  EXPECT_TRUE(object.IsActiveSelf());
  EXPECT_EQ(art.imgIcon->sprite(), tips.mShowInfos[0]->TipSprite);
  EXPECT_NE(art.imgIcon->sprite(), nullptr);
  Frames(2);
  // One tap hides the button, drops its tip and opens the guide window for it.
  ASSERT_TRUE(engine::PointerRouter::TapObject(object));
  EXPECT_FALSE(object.IsActiveSelf());
  EXPECT_FALSE(button.mTipInfo);

  TipGuideWindow* guide = TipGuideWindow::Instance();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->hasOpen);
  EXPECT_EQ(guide->mArtWin->txtBtn->text(), "GO");
  EXPECT_EQ(guide->mArtWin->txtDesc->text(), "Research makes every park better. Take a look!");
  Frames(10);
  // GO does three things: it opens the research window, closes the guide and releases the tip.
  ASSERT_TRUE(engine::PointerRouter::TapObject(guide->mArtWin->btnOK->sceneObject()));
  Frames(10);
  EXPECT_TRUE(UpgradeV2Window::Instance()->hasOpen);
  EXPECT_FALSE(guide->hasOpen);
  EXPECT_TRUE(tips.mShowInfos.empty());
}

TEST_F(TipTest, TheNewsWindowShowsItsRowAndReleasesItsTip) {
  Tables(kGiftRows, "", "1\tHeat wave!\tTip_News\tThe sun is out and the whole town wants a splash.\n");
  TipMgr& tips = Start();
  tips.RandomNews();
  ASSERT_EQ(tips.mShowInfos.size(), 1u);
  TipNewsWindow::OpenWindow(*tips.mShowInfos[0]);
  Frames(10);
  TipNewsWindow* news = TipNewsWindow::Instance();
  EXPECT_EQ(news->mArtWin->txtNewsTitle->text(), "Heat wave!");
  ASSERT_TRUE(engine::PointerRouter::TapObject(news->mArtWin->btnOK->sceneObject()));
  EXPECT_TRUE(tips.mShowInfos.empty());
}

TEST_F(TipTest, GuideTipsOpenTheShopAndTheSpinWheelByTheirWindowNames) {
  BaseRefDataMgr::LoadTableNow(RefShop::cacheMap, std::string("Tidewell/") + std::string(RefShop::kTablePath));
  BaseRefDataMgr::LoadTableNow(RefSpin::cacheMap, "");
  // Both features must be running, since guide rows of a switched-off feature are skipped.
  ShopMgr::Create();
  SpinMgr::Create();
  Tables(kGiftRows,
         "1\tShop\tTip_Guide\tDiamond\tThe shop has boosts and boxes for you!\t400\n"
         "2\tSpin\tTip_Guide\tCoin\tSpin the wheel for coins and diamonds!\t300\n",
         "");
  TipMgr& tips = Start();
  tips.RandomGuide();
  // The row picked first has just come and its 300 or 400 seconds are not over, so the second pick
  // must take the other one.
  tips.RandomGuide();
  ASSERT_EQ(tips.mShowInfos.size(), 2u) << "one of each kind";
  std::vector<std::string> opened;
  while (!tips.mShowInfos.empty()) {
    // Copied because GO releases the tip at the front of the queue, which is also what lets the
    // loop end.
    const TipInfo tip = *tips.mShowInfos.front();
    TipGuideWindow::OpenWindow(tip);
    TipGuideWindow* guide = TipGuideWindow::Instance();
    Frames(10);
    EXPECT_EQ(guide->mArtWin->txtBtn->text(), "GO");
    // Counted while the guide is still open: one window closes and one opens, so the number stays
    // the same.
    const std::size_t before = WindowMgr::Instance().mOpenWinNames.size();
    ASSERT_TRUE(engine::PointerRouter::TapObject(guide->mArtWin->btnOK->sceneObject()));
    Frames(10);
    const auto& names = WindowMgr::Instance().mOpenWinNames;
    ASSERT_EQ(names.size(), before) << "the guide closed and its feature's window opened";
    opened.push_back(names.back());
    // Closed again so that the next pass does not start with the shop or the wheel still open.
    WindowMgr::Instance().CloseWindow(names.back());
    Frames(10);
  }
  // The picks are random, so the names are sorted before they are compared.
  std::sort(opened.begin(), opened.end());
  EXPECT_EQ(opened, (std::vector<std::string>{"ShopV2Window", "SpinWindow"}));
}
