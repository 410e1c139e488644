/*
 * Drives the achievement goals by broadcasting product events, then reads the counts, the events
 * sent back, the stored values and the windows. The fixture loads the rows before a test creates
 * the manager, so the manager finds them. A product raises the goals of its park, a goal that gets
 * to its target is announced as claimable, and a claim is announced in turn and adds to the park's
 * profit. Stored state that a test wants to be picked up has to be written before the manager is
 * created.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/PointerRouter.h"
#include "features/FeatureFixture.h"
#include "features/FeatureParkStub.h"
#include "features/achievements/AchievementCompleteWindow.h"
#include "features/achievements/AchievementMgr.h"
#include "features/achievements/AchievementV2Window.h"
#include "framework/events/EventManager.h"
#include "framework/refdata/D2TableMgr.h"
#include "shell/events/FeatureEvents.h"
#include "shell/events/FloorAndHeroEvents.h"

using Pebblekit::EventManager;

namespace {

// By Condition times Difficulty the targets are 10, 2, 0 and 23. FloorID 0 takes products from any
// floor, 3 only those of floor 3.
constexpr const char* kTable =
    "achievements\n"
    "Index\tFactoryID\tDesc\tFloorID\tCondition\tDifficulty\tProfit\n"
    "1\t1\tServe {0} guests\t0\t7\t1.5\t0.05\n"
    "2\t1\tServe {0} on floor 3\t3\t2\t1\t0.1\n"
    "3\t1\tFree {0}\t0\t10\t0\t0.2\n"
    "4\t2\tServe {0} guests\t0\t10\t2.3\t0.05\n";

// Keeps what was announced in order and with repeats, so a second announcement of the same goal
// would show. A claimable event is noted by its park, a completed one by its achievement.
struct Heard {
  std::vector<int> canComplete;
  std::vector<int> completed;
  void OnCan(const LGAchievementCanComplete& evt) { canComplete.push_back(evt.mFactoryID); }
  void OnDone(const LGAchievementCompleted& evt) { completed.push_back(evt.mAchievementID); }
};

}  // namespace

class AchievementTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    park.Install();
    D2TableMgr::LoadByTable(RefAchievement::cacheMap, D2TableMgr::LoadTableByText("achievement", kTable, 2, 3));
    EventManager::AddListener<LGAchievementCanComplete>(&heard, &Heard::OnCan);
    EventManager::AddListener<LGAchievementCompleted>(&heard, &Heard::OnDone);
  }
  // The listeners point into this fixture, so they have to go before it does.
  void TearDown() override {
    EventManager::RemoveListener<LGAchievementCanComplete>(&heard, &Heard::OnCan);
    EventManager::RemoveListener<LGAchievementCompleted>(&heard, &Heard::OnDone);
    park.Uninstall();
    FeatureTest::TearDown();
  }

  // The position counts from 0 within one park's rows and is not the Index column: Data(2, 0) is
  // achievement 4.
  AchievementData& Data(int facID, std::size_t i) { return *mgr().GetDataList(facID).at(i); }
  static AchievementMgr& mgr() { return *AchievementMgr::Instance(); }
  static void AddProduct(int facID, int floorID) { EventManager::Broadcast(LGEventAddProduct(facID, floorID, 0)); }

  FeatureParkStub park;
  Heard heard;
};

TEST_F(AchievementTest, TheTargetIsDifficultyTimesConditionInSinglePrecision) {
  struct Case {
    float difficulty;
    int condition;
    int target;
  };
  // 1.5 x 7 is 10.5 and the fraction is dropped. 2.3f x 10 rounds to 23 as a float, but in double
  // precision it would stay just below and give 22. Products beyond the range of int stop at its
  // ends.
  const Case cases[] = {{1.5f, 7, 10}, {2.3f, 10, 23}, {0.0f, 10, 0}, {1e10f, 1000, INT_MAX}, {-1e10f, 1000, INT_MIN}};
  for (const Case& c : cases) {
    RefAchievement row;
    row.Difficulty = c.difficulty;
    row.Condition = c.condition;
    EXPECT_EQ(row.Target(), c.target) << c.difficulty << " x " << c.condition;
  }
}

TEST_F(AchievementTest, ProductsCountOnTheirFloorUpToTheTargetAndRaiseClaimableOnce) {
  AchievementMgr::Create();
  EXPECT_TRUE(AchievementMgr::IsEnabled);
  ASSERT_EQ(mgr().GetDataList(1).size(), 3u);
  EXPECT_TRUE(mgr().GetDataList(9).empty()) << "a park without rows";
  AddProduct(9, 0);

  // Six products go to floor 3 and six to floor 1. The first goal sees all 12 and stops at 10, the
  // second sees six and stops at its target of 2.
  for (int i = 0; i < 12; ++i) AddProduct(1, i % 2 == 0 ? 3 : 1);
  EXPECT_EQ(Data(1, 0).mCurValue(), 10) << "the count stops at the target";
  EXPECT_EQ(Data(1, 1).mCurValue(), 2) << "floor 3 only";
  EXPECT_EQ(Data(1, 2).mCurValue(), 0) << "a target of 0 is reached from the start";
  // Both entries are park 1, one for each goal that was counted up to its target. The goal with
  // target 0 is claimable too, and so in the count of 3 below, but raises no event.
  EXPECT_EQ(heard.canComplete, (std::vector<int>{1, 1}));
  EXPECT_EQ(mgr().GetCanCompleteCount(1), 3);
  EXPECT_EQ(Data(1, 0).mProgress(), 1.0f);
  EXPECT_EQ(Data(1, 2).mProgress(), 1.0f);
  EXPECT_EQ(Data(2, 0).mProgress(), 0.0f);
  EXPECT_EQ(engine::PrefStore::Current().GetInt("Achievement_1_CurValue", -1), 10);
}

TEST_F(AchievementTest, AClaimIsTakenOnceAndAddsItsProfit) {
  AchievementMgr::Create();
  // Floor 0 does not match the second goal's floor 3, so that goal stays at 0 and its claim is
  // refused.
  for (int i = 0; i < 10; ++i) AddProduct(1, 0);
  Data(1, 1).Complete();
  EXPECT_EQ(Data(1, 1).mState(), AchievementState::Doing) << "not claimable yet";
  Data(1, 0).Complete();
  Data(1, 0).Complete();
  Data(1, 2).Complete();
  EXPECT_EQ(heard.completed, (std::vector<int>{1, 3}));
  // 0.05 from the first goal and 0.2 from the third; the unclaimed second goal adds nothing.
  EXPECT_FLOAT_EQ(mgr().GetProfit(1), 0.25f);
  EXPECT_EQ(mgr().GetProfit(7), 0.0f);
  EXPECT_EQ(mgr().GetCanCompleteCount(1), 0);
  AddProduct(1, 0);
  EXPECT_EQ(Data(1, 0).mCurValue(), 10) << "a claimed goal counts no more";
  EXPECT_EQ(engine::PrefStore::Current().GetString("Achievement_1_State"), "Complete");
}

TEST_F(AchievementTest, AnUnreadableStoredStateIsKeptAsZeroAndWrittenBack) {
  engine::PrefStore::Current().SetString("Achievement_1_State", "garbled");
  engine::LogCapture log;
  AchievementMgr::Create();
  EXPECT_EQ(static_cast<int>(Data(1, 0).mState()), 0);
  // A state without a name is written as its number, where a claimed goal is stored as "Complete".
  EXPECT_EQ(engine::PrefStore::Current().GetString("Achievement_1_State"), "0");
  EXPECT_FALSE(Data(1, 0).mCanComplete());
  EXPECT_EQ(Data(1, 0).mProgress(), 0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Achievement 1 has no readable state; kept as 0"));
}

TEST_F(AchievementTest, TheWindowListsTheParkAndClaimsThroughItsRows) {
  AchievementMgr::Create();
  for (int i = 0; i < 10; ++i) AddProduct(1, 0);
  AchievementV2Window* window = AchievementV2Window::Instance();
  ASSERT_NE(window, nullptr);
  engine::LogCapture log;
  AchievementV2Window::OpenWindow();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "mAchievementListAdapter.Data  is NULL"));
  Frames(10);
  AchievementListAdapter& list = *window->mAchievementListAdapter;
  ASSERT_EQ(list.visibleCount(), 3u);
  const TQArt::AchievementItemArtView& first = *list.GetVisible(0).mItemView;
  EXPECT_EQ(first.txtDesc->text(), "Serve 10 guests");
  EXPECT_EQ(first.txtReward->text(), "Reward: profit +5%");
  EXPECT_EQ(first.txtFill->text(), "10/10");
  EXPECT_FALSE(first.unActive->IsActiveSelf());
  EXPECT_TRUE(list.GetVisible(1).mItemView->unActive->IsActiveSelf());

  // The tap takes the player's path through the row's button instead of calling Complete directly,
  // so the row's redraw and the notice are covered as well.
  ASSERT_TRUE(engine::PointerRouter::TapObject(first.btnComplete->sceneObject()));
  EXPECT_EQ(Data(1, 0).mState(), AchievementState::Complete);
  EXPECT_FALSE(first.btnComplete->sceneObject().IsActiveSelf());
  EXPECT_TRUE(first.imgComplete->IsActiveSelf());
  AchievementCompleteWindow* notice = AchievementCompleteWindow::Instance();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->hasOpen);
  EXPECT_EQ(notice->mAchievementCompleteArtWin->txtTip->text(), "Reward: Park 1 profit +5%");
  Frames(10);
  ASSERT_TRUE(engine::PointerRouter::TapObject(notice->mAchievementCompleteArtWin->btnOK->sceneObject()));
  Frames(10);
  EXPECT_FALSE(notice->hasOpen);
  EXPECT_EQ(heard.completed, (std::vector<int>{1}));
}
