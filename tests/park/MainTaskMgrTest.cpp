/*
 * Checks the task list of a park: its order, what finishing a task does, how it is paid for and
 * what survives a restart. Rows are loaded first, then the parks start, then MainTaskMgr::Create
 * builds the tasks, because it checks each row against the existing parks and their blocks.
 * DoAction is the paying path, which tests CanUp and takes the cost; OnSuccessAction applies the
 * effect without payment, and many tests call it directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "park/EconomyFixture.h"

using Pebblekit::CheckStatus;
using Tidewell::FactoryInfo;
using Tidewell::MainTaskInfo;
using Tidewell::MainTaskMgr;
using Tidewell::ProducerType;

namespace {

std::vector<int> Indexes(const std::vector<MainTaskInfo*>& tasks) {
  std::vector<int> indexes;
  for (const MainTaskInfo* task : tasks) indexes.push_back(task->mRefTaskItem().Index);
  return indexes;
}

class MainTaskMgrTest : public EconomyTest {};

TEST_F(MainTaskMgrTest, UnfinishedTasksComeCheapestFirstAndEqualCostsKeepTableOrder) {
  // Tasks 2 and 3 both cost 50 and keep their table order ahead of task 1 at 100. Task 4 is the
  // cheapest but belongs to park 2, so it must not appear in park 1's list.
  LoadTasks("1\t1\tAddCustomer\tt\td\t1\t100\n2\t1\tAddCashier\tt\td\t1\t50\n3\t1\tUpSpeedA\tt\td\t1\t50\n"
            "4\t2\tUpSpeedC\tt\td\t1\t10\n");
  StartParks();
  MainTaskMgr& tasks = MainTaskMgr::Create();
  EXPECT_EQ(Indexes(tasks.TasksOfFacID(1)), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(tasks.FirstTaskOfFacID(1)->mRefTaskItem().Index, 2);
  EXPECT_TRUE(tasks.IsFirstUnfinishedTask(1, 2));
  EXPECT_FALSE(tasks.IsFirstUnfinishedTask(1, 3));
  // Works with just 5 coins in hand, since this call takes no payment. The finished task leaves
  // the list and the next one moves up.
  tasks.FirstTaskOfFacID(1)->OnSuccessAction();
  EXPECT_EQ(Indexes(tasks.TasksOfFacID(1)), (std::vector<int>{3, 1}));
  tasks.FirstTaskOfFacID(1)->OnSuccessAction();
  tasks.FirstTaskOfFacID(1)->OnSuccessAction();
  EXPECT_TRUE(tasks.TasksOfFacID(1).empty());
  EXPECT_EQ(tasks.FirstTaskOfFacID(1), nullptr);
  EXPECT_FALSE(tasks.IsFirstUnfinishedTask(1, 1));
  EXPECT_TRUE(tasks.TasksOfFacID(3).empty()) << "a park without tasks";
  EXPECT_EQ(Indexes(tasks.TasksOfFacID(2)), (std::vector<int>{4}));
}

TEST_F(MainTaskMgrTest, EachKindChangesTheCurrentParkAsItSays) {
  LoadTasks("1\t1\tUpPriceB\tt\td\t2\t0\n2\t1\tUpSpeedA\tt\td\t1\t0\n3\t1\tUpSpeedA\tt\td\t1\t0\n"
            "4\t1\tAddCustomer\tt\td\t3\t0\n5\t1\tAddCashier\tt\td\t2\t0\n6\t1\tUpCashierSpeed\tt\td\t1\t0\n"
            "7\t1\tUpTotalPrice\tt\td\t3\t0\n");
  FactoryInfo& park = *StartParks().CurFactoryInfo();
  MainTaskMgr& tasks = MainTaskMgr::Create();
  // This list keeps finished tasks, so index - 1 still finds the right row after earlier tasks are
  // done.
  auto task = [&](int index) { return tasks.mMainTaskInfos().Find(1)->at(static_cast<std::size_t>(index - 1)).get(); };
  Tidewell::ProducerBlockInfo& a = *park.BlockOfType(ProducerType::A);
  Tidewell::ProducerBlockInfo& b = *park.BlockOfType(ProducerType::B);
  a.OnUnlock();
  b.OnUnlock();
  // Starting from 1.5 shows that the task multiplies the current value, 1.5 * 2 = 3, and does not
  // simply set it to 2.
  b.SetPriceMultiVal(1.5f);
  const double priceB = b.UnitPrice();
  task(1)->OnSuccessAction();
  EXPECT_EQ(b.mPriceMultiVal(), 3.0f);
  EXPECT_EQ(b.mPriceMultiLevel(), 1);
  EXPECT_DOUBLE_EQ(b.UnitPrice(), priceB * 2);

  EXPECT_EQ(a.ProduceSecs(), 5.0f);
  // Each speed task halves the time again, from 5 to 2.5 to 1.25 seconds.
  task(2)->OnSuccessAction();
  EXPECT_EQ(a.ProduceSecs(), 2.5f);
  task(3)->OnSuccessAction();
  EXPECT_EQ(a.ProduceSecs(), 1.25f);

  // Created here so that the first three tasks are not recorded. The three robot events must
  // arrive before the task's own event.
  parktest::EconomyEvents events;
  const int summon = park.mSummonLV();
  task(4)->OnSuccessAction();
  EXPECT_EQ(events.seen, (std::vector<std::string>{"robot 1", "robot 1", "robot 1", "task 1/4"}));
  EXPECT_EQ(park.mSummonLV(), summon + 3);
  task(5)->OnSuccessAction();
  EXPECT_EQ(park.mSummonLV(), summon + 5);

  task(6)->OnSuccessAction();
  EXPECT_EQ(park.mCashierSpeedLevel(), 1);
  // Block A has no price task of its own, so the threefold price shows that the park-wide
  // multiplier reaches the blocks.
  const double priceA = a.UnitPrice();
  task(7)->OnSuccessAction();
  EXPECT_EQ(park.mPriceMultiLevel(), 1);
  EXPECT_EQ(park.mPriceMultiVal(), 3.0f);
  EXPECT_DOUBLE_EQ(a.UnitPrice(), priceA * 3);
}

TEST_F(MainTaskMgrTest, BuyingPaysOnceWhenAffordableAndARewardedFinishAppliesOnce) {
  LoadTasks("1\t1\tUpTotalPrice\tt\td\t2\t40\n");
  FactoryInfo& park = *StartParks().CurFactoryInfo();
  MainTaskInfo& task = *MainTaskMgr::Create().FirstTaskOfFacID(1);
  EXPECT_EQ(task.CanUp().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
  // Refused with 5 of 40 coins, so neither the task nor the balance may change.
  task.DoAction();
  EXPECT_FALSE(task.mIsFinished());
  EXPECT_EQ(Coins().mCoin(), 5);
  Coins().AddCoin(35);
  EXPECT_TRUE(task.CanUp().mSuccess) << "coins equal to the cost pass";
  parktest::EconomyEvents events;
  task.DoAction();
  EXPECT_EQ(Coins().mCoin(), 0);
  EXPECT_EQ(Store().GetInt("Task_1_Finished"), 1);
  // The balance is 0 here, so this status shows that a finished task is reported ahead of missing
  // coins.
  EXPECT_EQ(task.CanUp().mCheckStatus, CheckStatus::Fail_InvalidCondition);
  engine::LogCapture log;
  task.OnSuccessAction();
  // With 100 coins the cost is covered, so it is the finished state that stops the second
  // purchase.
  Coins().AddCoin(100);
  task.DoAction();
  EXPECT_EQ(park.mPriceMultiVal(), 2.0f);
  EXPECT_EQ(Coins().mCoin(), 100);
  EXPECT_EQ(events.seen, (std::vector<std::string>{"task 1/1"}));
  EXPECT_TRUE(log.Contains("Task 1 is already finished"));
}

TEST_F(MainTaskMgrTest, RowsForAMissingParkOrAnUnlistedBlockAreDroppedWithALine) {
  // The first row names a block that park 1 does not list, and the second a park that is not in
  // the table. Row numbers in the log count the two header lines, so task 1 is on row 3.
  LoadTasks("1\t1\tUpSpeedC\tt\td\t1\t5\n2\t9\tAddCustomer\tt\td\t1\t5\n3\t1\tUpPriceB\tt\td\t2\t5\n");
  StartParks();
  engine::LogCapture log;
  MainTaskMgr& tasks = MainTaskMgr::Create();
  EXPECT_EQ(Indexes(tasks.TasksOfFacID(1)), (std::vector<int>{3}));
  // Park 9 must not leave an empty entry behind.
  EXPECT_EQ(tasks.mMainTaskInfos().Size(), 1u);
  EXPECT_TRUE(log.Contains("Refdata/Task row 3: task 1 is dropped, park 1 lists no block C"));
  EXPECT_TRUE(log.Contains("Refdata/Task row 4: task 2 is dropped, park 9 does not exist"));
}

TEST_F(MainTaskMgrTest, AFinishedTaskStaysFinishedAfterARestart) {
  LoadTasks("1\t1\tUpSpeedA\tt\td\t1\t0\n2\t1\tUpSpeedB\tt\td\t1\t0\n");
  StartParks();
  MainTaskMgr::Create().FirstTaskOfFacID(1)->DoAction();
  // The task manager goes before the parks restart and is built again from the store afterwards.
  MainTaskMgr::DestroyInstance();
  Restart();
  MainTaskMgr& tasks = MainTaskMgr::Create();
  EXPECT_EQ(Indexes(tasks.TasksOfFacID(1)), (std::vector<int>{2}));
  // A level of 1 shows that loading a finished task does not apply its effect a second time.
  EXPECT_EQ(Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo()->BlockOfType(ProducerType::A)->mSpeedMultiLevel(), 1);
}

}  // namespace
