/*
 * Fills the three mission slots from table rows or with dynamic goals, moves them on with coin and
 * ad events, and claims them through the manager or the window. Rows and park income have to be
 * set before the manager starts, because the slots are filled then. Events raise the progress of
 * the slots whose type they match, and a claim pays the reward and refills the slot in place.
 * Slots are addressed by position from 0, while GetMissionData takes the MissionId of a row, so a
 * mission's state can still be read after it has left its slot.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/PointerRouter.h"
#include "features/FeatureFixture.h"
#include "features/FeatureParkStub.h"
#include "features/missions/MissionMgr.h"
#include "features/missions/MissionV2Window.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/CfgPublicData.h"
#include "framework/refdata/D2TableMgr.h"
#include "shell/events/AdEvents.h"
#include "shell/events/FeatureEvents.h"
#include "shell/events/MoneyEvents.h"

using Pebblekit::EventManager;

namespace {

// The title and column lines that stand before the rows of a test. The columns are separated by
// tabs, and rows have to keep this order.
constexpr const char* kHeader =
    "missions\n"
    "MissionId\tIsActive\tMissionType\tCondition\tDesc\tRewardType\tRewardValue\n";

struct Heard {
  std::vector<int> changes;
  std::vector<int> hints;
  int loaded = 0;
  void OnChange(const LGMissionChange& evt) { changes.push_back(evt.mMissionIndex); }
  void OnHint(const LGMissionHint& evt) { hints.push_back(evt.mNum); }
  void OnLoaded(const LGEventMissionLoaded& /*evt*/) { ++loaded; }
};

}  // namespace

class MissionTest : public FeatureTest {
 protected:
  // Listening starts before a test creates the manager, so the loaded event and the changes made
  // by the first fill are heard too.
  void SetUp() override {
    FeatureTest::SetUp();
    park.Install();
    EventManager::AddListener<LGMissionChange>(&heard, &Heard::OnChange);
    EventManager::AddListener<LGMissionHint>(&heard, &Heard::OnHint);
    EventManager::AddListener<LGEventMissionLoaded>(&heard, &Heard::OnLoaded);
  }
  void TearDown() override {
    EventManager::RemoveListener<LGMissionChange>(&heard, &Heard::OnChange);
    EventManager::RemoveListener<LGMissionHint>(&heard, &Heard::OnHint);
    EventManager::RemoveListener<LGEventMissionLoaded>(&heard, &Heard::OnLoaded);
    park.Uninstall();
    FeatureTest::TearDown();
  }

  // The row map is static and outlives a test, so it is emptied first; otherwise rows from an
  // earlier load could mix with these.
  static void Rows(const std::string& rows) {
    RefMission::cacheMap.Clear();
    D2TableMgr::LoadByTable(RefMission::cacheMap, D2TableMgr::LoadTableByText("mission", kHeader + rows, 2, 3));
  }
  // The slots are looked at only after two frames have run.
  MissionMgr& Start() {
    MissionMgr& mgr = MissionMgr::Create();
    Frames(2);
    return mgr;
  }
  // A new manager over the same store, as after a restart.
  MissionMgr& Restart() {
    // The manager and the config keys held in memory both go, so the new manager has to take its
    // slots from the store.
    MissionMgr::DestroyInstance();
    Pebblekit::CfgPublicData::mCfgKeys.clear();
    return Start();
  }
  static MissionInfo& Slot(int i) { return *MissionMgr::Instance()->mCurMissionList.at(static_cast<std::size_t>(i)); }
  static double Diamonds() { return Tidewell::CoinMgr::Instance()->mDiamond(); }

  FeatureParkStub park;
  Heard heard;
  MissionMgr* mgr_ = nullptr;
};

TEST_F(MissionTest, WithoutRowsOrIncomeTheSlotsGetThreeDifferentDynamicGoals) {
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    MissionMgr& mgr = seed == 1 ? Start() : Restart();
    std::set<MissionType> types;
    for (const auto& info : mgr.mCurMissionList) {
      const MissionType type = info->mMissionType();
      EXPECT_GT(static_cast<int>(type), 102) << "no earn or spend goal without income";
      EXPECT_EQ(info->mKeyMissionID.Val(), MissionInfo::kDynamicMissionID);
      const double reward = info->mKeyReward.Val();
      EXPECT_TRUE(reward >= 6 && reward <= 10);
      types.insert(type);
      // An emptied slot makes the next start draw a new goal instead of restoring this one.
      info->Reset();
    }
    EXPECT_EQ(types.size(), 3u);
  }
  EXPECT_EQ(heard.loaded, 20);
}

TEST_F(MissionTest, TableRowsFillInOrderWithTimeRewardsFromTheIncome) {
  // Time rewards are worked out when a slot is filled, so the income has to be there before the
  // start.
  park.income = 3.5;
  Rows("1\t1\tT_Earn\t100\tEarn {0}\tTimeWarpMinutes\t2\n"
       "2\t0\tT_Spend\t100\tSpend {0}\tDiamond\t5\n"
       "3\t1\tT_Earn\t500\tEarn more\tDiamond\t5\n"
       "4\t1\tT_Spend\t50\tSpend {0}\tTimeWarp\t3\n");
  MissionMgr& mgr = Start();
  EXPECT_EQ(Slot(0).mKeyMissionID.Val(), 1);
  // 2 minutes are 120 s, and 120 x 3.5 is 420.
  EXPECT_EQ(Slot(0).mKeyReward.Val(), 420);
  EXPECT_EQ(Slot(1).mKeyMissionID.Val(), 4) << "inactive rows and taken types are passed over";
  // 3 x 3.5 is 10.5, and the reward is kept whole as 10.
  EXPECT_EQ(Slot(1).mKeyReward.Val(), 10);
  EXPECT_EQ(Slot(2).mKeyMissionID.Val(), MissionInfo::kDynamicMissionID);
  EXPECT_EQ(mgr.GetMissionData(1)->MissionState(), MissionState::Doing);
  // Row 3 was passed over because row 1 already holds its type, and being passed over leaves its
  // state untouched.
  EXPECT_EQ(mgr.GetMissionData(3)->MissionState(), MissionState::Idle);
}

TEST_F(MissionTest, CoinChangesCountAsEarningOrSpendingAndAClaimPaysOnce) {
  Rows("1\t1\tT_Earn\t100\tEarn {0}\tDiamond\t5\n"
       "2\t1\tT_Spend\t40\tSpend {0}\tDiamond\t7\n"
       "3\t1\tT_Earn\t900\tEarn {0}\tDiamond\t9\n");
  mgr_ = &Start();
  // Drops the changes raised by the fill, so that only those from the coin events are compared.
  heard.changes.clear();
  EventManager::Broadcast(LGCoinChange(0.0, 0.0, 0.0));
  EXPECT_EQ(Slot(1).mKeyData.Val(), 0.0);
  EXPECT_EQ(heard.changes, (std::vector<int>{1})) << "a change of 0 counts as spending 0";
  // The arguments are the new amount, the old amount and the difference. The sign of the
  // difference decides between earning and spending, and what was spent is counted as a positive
  // 50.
  EventManager::Broadcast(LGCoinChange(60.0, 0.0, 60.0));
  EventManager::Broadcast(LGCoinChange(10.0, 60.0, -50.0));
  EventManager::Broadcast(LGCoinChange(70.0, 10.0, 60.0));
  EXPECT_EQ(Slot(0).mKeyData.Val(), 120.0);
  EXPECT_EQ(Slot(1).mKeyData.Val(), 50.0);
  EXPECT_EQ(mgr_->CompleteCount, 2);
  // The hint carries how many goals are claimable. Spending passes 40 at the second event, which
  // gives 1, and earning passes 100 at the third, which gives 2.
  EXPECT_EQ(heard.hints, (std::vector<int>{1, 2}));

  const double before = Diamonds();
  // The reference stays good across the claim, since the refill writes into the same object.
  MissionInfo& first = Slot(0);
  mgr_->CompleteMission(0);
  EXPECT_EQ(Diamonds(), before + 5);
  EXPECT_EQ(mgr_->GetMissionData(1)->MissionState(), MissionState::Complete);
  // Row 3 could not be used at the start while row 1 held T_Earn; the claim frees that type.
  EXPECT_EQ(first.mKeyMissionID.Val(), 3) << "refilled with the next free row";
  EXPECT_EQ(first.mKeyData.Val(), 120.0) << "a total goal starts from the total";
  // The new goal stands at 120 of 900.
  mgr_->OnCompleteMission(first);
  EXPECT_EQ(Diamonds(), before + 5) << "a goal not reached pays nothing";
}

TEST_F(MissionTest, AnAdEarnedWithinASecondOfTheFillDoesNotCount) {
  Rows("");
  MissionMgr& mgr = Start();
  MissionInfo& slot = Slot(0);
  // A target of 3 and a reward of 6. The slot is set by hand because a random dynamic goal might
  // not count ads.
  slot.SetData(MissionType::C_AdClickCount, 3, 6, RewardType::Diamond, "Click AD {0} Times");
  slot.mMissionBornTime = static_cast<float>(engine::Time::elapsed());
  EventManager::Broadcast(LGRVRewardUser(CommonAdType::CommonAD_Fly_Coin));
  EXPECT_EQ(slot.mKeyData.Val(), 0.0);
  Frames(25);
  EventManager::Broadcast(LGRVRewardUser(CommonAdType::CommonAD_Fly_Coin));
  EXPECT_EQ(slot.mKeyData.Val(), 1.0);
  (void)mgr;
}

TEST_F(MissionTest, SlotsSurviveARestartWithTheirProgress) {
  Rows("1\t1\tT_Spend\t100\tSpend {0}\tDiamond\t5\n");
  Start();
  EventManager::Broadcast(LGCoinChange(0.0, 30.0, -30.0));
  // Copied out before the restart, which destroys the manager that owns these slots. The second
  // slot is a random dynamic goal, so only a stored copy could give the same type and target
  // again.
  const MissionType second = Slot(1).mMissionType();
  const double target = Slot(1).mKeyTarget.Val();
  Restart();
  EXPECT_EQ(Slot(0).mKeyMissionID.Val(), 1);
  EXPECT_EQ(Slot(0).mKeyData.Val(), 30.0);
  EXPECT_EQ(Slot(1).mMissionType(), second);
  EXPECT_EQ(Slot(1).mKeyTarget.Val(), target);
  // The fill time does not come back with the slot, so a restored goal is not held back by the
  // one-second wait.
  EXPECT_EQ(Slot(1).mMissionBornTime, 0.0f);
  EXPECT_EQ(MissionMgr::Instance()->GetMissionData(1)->MissionState(), MissionState::Doing);
}

TEST_F(MissionTest, TheWindowListsTheSlotsAndAStaleRowClaimsNothing) {
  Rows("1\t1\tT_Spend\t10\tSpend {0}\tDiamond\t5\n");
  Start();
  EventManager::Broadcast(LGCoinChange(0.0, 30.0, -30.0));
  MissionV2Window* window = MissionV2Window::Instance();
  ASSERT_NE(window, nullptr);
  engine::LogCapture log;
  MissionV2Window::OpenWindow();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "mMissionListAdapter.Data  is NULL"));
  Frames(10);
  MissionListAdapter& list = *window->mMissionListAdapter;
  ASSERT_EQ(list.visibleCount(), 3u);
  MissionListItemVH& row = list.GetVisible(0);
  EXPECT_EQ(row.mArtView->txtDesc->text(), "Spend 10");
  // The text shows the full 30 spent and is not cut off at the target.
  EXPECT_EQ(row.mArtView->txtProfress->text(), "30/10");
  const double before = Diamonds();
  ASSERT_TRUE(engine::PointerRouter::TapObject(row.mArtView->btnComplete->btnMain->sceneObject()));
  EXPECT_EQ(Diamonds(), before + 5);
  // The slot already holds its next mission while the row still shows the old one. A second click
  // in that time must not pay again or claim the new mission.
  row.OnCompleteClick(false);
  EXPECT_EQ(Diamonds(), before + 5) << "the row still shows the claimed mission";
  Frames(30);
  EXPECT_EQ(row.mArtView->bg->sceneObject().localPosition().x, 0.0f) << "slid out and back in";
}

TEST_F(MissionTest, DynamicMissionTypesAreTheMembersAboveTheMarker) {
  // The list is static and needs no manager.
  const std::vector<MissionType> types = MissionMgr::mDynamicMissionTypeList();
  ASSERT_EQ(types.size(), 9u);
  EXPECT_EQ(types.front(), MissionType::C_Earn);
  EXPECT_EQ(types.back(), MissionType::C_AdClickMulti);
}

TEST_F(MissionTest, AClaimRefillsEveryEmptySlotAndBadDescriptionsStayText) {
  Rows("1\t1\tT_Spend\t10\tSpend {0} {1} {\tDiamond\t5\n");
  MissionMgr& mgr = Start();
  // A slot emptied by hand stays empty until the claim below, which has to fill it along with the
  // claimed one, and with a different type.
  Slot(2).Reset();
  EventManager::Broadcast(LGCoinChange(0.0, 30.0, -30.0));
  mgr.CompleteMission(0);
  EXPECT_EQ(mgr.mActivedMissionList().size(), 3u);
  EXPECT_NE(Slot(0).mMissionType(), Slot(2).mMissionType());
  EXPECT_EQ(engine::EnumName(MissionType::T_CountGoal20), "T_CountGoal20");

  Slot(1).SetData(MissionType::T_CountGoal20, 0, 1, RewardType::Coin, "Reach {0} {1} {");
  EXPECT_FALSE(Slot(1).CanComplete().mSuccess) << "a target of 0 is never reached";
  EXPECT_EQ(Slot(1).mProgress(), 0.0f);
  MissionV2Window::OpenWindow();
  Frames(10);
  const MissionListItemVH* row = MissionV2Window::Instance()->mMissionListAdapter->FindVisible(1);
  ASSERT_NE(row, nullptr);
  // Only {0} is replaced, here by the target of 0. A placeholder without a value and a lone brace
  // are shown as they are.
  EXPECT_EQ(row->mArtView->txtDesc->text(), "Reach 0 {1} {");
}
