/*
 * Checks that the park view on show follows the model: what a fresh start builds, how unlocks,
 * hires and level-ups appear, and what a rebuild or a change of park leaves behind. The tests call
 * Boot before they touch the view, change the park's data or send an event, step frames through
 * Run where time matters, and then read the view's lists and scene objects. A view pointer taken
 * before a change is compared with View() afterwards, which tells a rebuild in place from a
 * replacement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "framework/camera/CameraMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/Send.h"
#include "framework/pool/ObjectPool.h"
#include "monetisation/guide/GuideMgr.h"
#include "park/agents/Cashier.h"
#include "park/agents/Counter.h"
#include "park/agents/Customer.h"
#include "park/agents/Passerby.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryInfo.h"
#include "park/scene/ParkViewFixture.h"
#include "park/scene/Producer.h"
#include "park/scene/ProducerBlock.h"
#include "shell/events/ParkEvents.h"

using Tidewell::ProducerType;

namespace {

// Compares the distance between the points with a thousandth of a unit, which leaves room for
// float rounding in world positions.
bool Near(engine::Vec3 a, engine::Vec3 b) { return (a - b).Magnitude() < 1e-3f; }

// Every block of the shown park unlocked and at the park's maximum, so that every seat exists.
void FillPark(Tidewell::FactoryInfo& park) {
  // Works through the model's own calls, so a view on show adds the seats as they come. The inner
  // loop ends only because OnUpMainLV raises the level it tests.
  for (const auto& [type, block] : park.mProducerBlocks()) {
    if (!block->mIsUnlocked()) block->OnUnlock();
    while (block->mLevel() < park.mMaxBlockLV()) block->OnUpMainLV();
  }
}

TEST_F(ParkViewTest, AFreshInstallShowsParkOneAndSpawnsVisitorsOnlyOnceBlockAIsUnlocked) {
  // Opened before Boot, because the line about the view's data is logged while the scene starts.
  engine::LogCapture log;
  Boot();
  Tidewell::Factory* view = View();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "BaseFactory SetData FactoryID 1 "));
  EXPECT_EQ(view->mFacInfo()->mRefFactoryID(), 1);
  EXPECT_TRUE(view->mEnableRecylce());
  EXPECT_EQ(view->sceneObject().parent()->name(), "Parks");
  EXPECT_EQ(view->mProducerBlocks().Size(), 3u);
  EXPECT_EQ(view->mCounters().size(), 1u);
  ASSERT_EQ(view->mCashiers().size(), 1u);
  // An attendant present from the start stands on an idle point at once; one hired later starts at
  // the born point, as the next test checks.
  EXPECT_TRUE(Near(view->mCashiers()[0]->sceneObject().position(), view->mCashiers()[0]->mIdlePoint()->position()));
  for (const Tidewell::Passerby* passerby : view->mPasserbyList()) {
    ASSERT_NE(passerby->mIdlePoint(), nullptr);
    EXPECT_TRUE(Near(passerby->sceneObject().position(), passerby->mIdlePoint()->position()));
  }
  // Only block A may be shown, and it shows its locked look.
  const Tidewell::ProducerBlock& blockA = *view->GetBlock(ProducerType::A);
  EXPECT_TRUE(blockA.mLocked->IsActiveSelf());
  EXPECT_FALSE(blockA.mUnlocked->IsActiveSelf());
  EXPECT_FALSE(view->GetBlock(ProducerType::B)->mLocked->IsActiveSelf());
  // Tutorial step 1: the finger points at the first block.
  ASSERT_TRUE(blockA.mFinger);
  EXPECT_TRUE(blockA.mFinger->IsActiveSelf());

  // Three seconds would be enough for both visitors once a block is open, so an empty list here
  // shows that the locked park holds them back.
  Run(3.0f);
  EXPECT_TRUE(view->mCustomers().Empty());
  // No frame runs between this unlock and the checks below it, so the view has to show the block,
  // the next locked block and the new seat within the call.
  Park().BlockOfType(ProducerType::A)->OnUnlock();
  EXPECT_TRUE(blockA.mUnlocked->IsActiveSelf());
  EXPECT_TRUE(view->GetBlock(ProducerType::B)->mLocked->IsActiveSelf());
  EXPECT_EQ(view->mProducers().Size(), 1u);
  // Run rounds up to whole frames: 1.02 s takes 21 steps of 0.05 s, 1.05 s in all, which puts the
  // first visitor safely inside the window.
  Run(1.02f);
  EXPECT_EQ(view->mCustomers().Size(), 1u);
  Run(1.0f);
  EXPECT_EQ(view->mCustomers().Size(), 2u);
  Run(3.0f);
  EXPECT_EQ(view->mCustomers().Size(), 2u) << "one visitor per visitor record";
  std::vector<std::string> spawns;
  for (const auto& line : log.Lines()) {
    if (line.text.starts_with("robotInfo ")) spawns.push_back(line.text);
  }
  // The log gives the order of the spawns and the records behind them, which the size of the list
  // can't show.
  EXPECT_EQ(spawns, (std::vector<std::string>{"robotInfo 2", "robotInfo 3"}));

  // Past step 1 a rebuilt block shows no finger.
  Tidewell::GuideMgr::Instance()->TriggerGuide(1, false);
  // The block reference taken before this rebuild is read after it, so the check relies on the
  // rebuild keeping the block objects of the view.
  Pebblekit::Send::SendMsg(Pebblekit::SendType::FactoryChange, {});
  EXPECT_FALSE(blockA.mFinger->IsActiveSelf());
}

TEST_F(ParkViewTest, ModelEventsReachTheShownParkOnly) {
  Boot();
  Tidewell::Factory* view = View();
  // Both events carry 2 as their first argument while park 1 is on show, so the view must drop
  // them and keep its one attendant and its locked block A.
  Pebblekit::EventManager::Broadcast(Tidewell::LGEventAddRobot(2, 1));
  Pebblekit::EventManager::Broadcast(Tidewell::LGEventUnlockBlock(2, ProducerType::A));
  EXPECT_EQ(view->mCashiers().size(), 1u);
  EXPECT_FALSE(view->GetBlock(ProducerType::A)->mUnlocked->IsActiveSelf());

  // A hire of the shown park appears at the born point.
  Park().OnSuccessGenRobot(Tidewell::RobotType::Cashier, true);
  ASSERT_EQ(view->mCashiers().size(), 2u);
  // No frame has run since the hire, so this is the position the spawn itself gave, before the
  // attendant could walk anywhere.
  EXPECT_TRUE(Near(view->mCashiers()[1]->sceneObject().position(), view->mCashierBornPoint->position()));
  EXPECT_NE(view->mCashiers()[1]->mIdlePoint(), view->mCashiers()[0]->mIdlePoint());

  // A level-up that brings a block's second seat shows it in its slot.
  FillPark(Park());
  // Six seats over three blocks; unlocking block A alone gave one in the first test.
  EXPECT_EQ(view->mProducers().Size(), 6u);
  for (const auto& [id, seat] : view->mProducers()) EXPECT_TRUE(seat->sceneObject().IsActiveInTree()) << seat->name();
}

// A rebuilt view, and a pooled view handed out again, keeps nothing of its previous build.
TEST_F(ParkViewTest, ARebuildStartsFromFreeSeatsEmptyQueuesAndParkedCars) {
  Boot();
  FillPark(Park());
  // The first visitor comes about a second after the unlock and the second about a second later,
  // so 2.5 s covers both.
  Run(2.5f);
  Tidewell::Factory* view = View();
  ASSERT_EQ(view->mCustomers().Size(), 2u);
  Tidewell::Customer* visitor = view->mCustomers().At(0).second;
  Tidewell::Counter* counter = view->mCounters()[0];
  // The queue, the visitors and attendants of the seats and the car positions are filled by hand
  // here. On untouched fields the checks after the rebuild would pass without proving anything.
  counter->AppendCustomer(*visitor);
  std::vector<std::pair<int, engine::Vec3>> boarding;
  for (const auto& [id, seat] : view->mProducers()) {
    seat->mCustomer = visitor;
    seat->mCashier = view->mCashiers()[0];
    if (!seat->mPlayItem) continue;
    // Stored by seat id rather than by pointer, so that the seat can be looked up in whichever
    // view is on show after the rebuild.
    boarding.emplace_back(id, seat->mCarInitPos);
    // Called back halfway: a plain rebuild would take this for the boarding position.
    seat->mPlayItem->SetPosition(seat->mCarInitPos + engine::Vec3{3.0f, 0.0f, 0.0f});
  }
  // Without this guard an empty list would let the position loop below pass without comparing a
  // single car.
  ASSERT_EQ(boarding.size(), 2u);

  // Runs after each of the two rebuilds and asks for the view afresh, while the visitor and the
  // boarding positions are those noted before the first one.
  const auto check = [&](const char* how) {
    SCOPED_TRACE(how);
    Tidewell::Factory* rebuilt = View();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(visitor->sceneObject().IsActiveSelf()) << "the old visitors went back to the pool";
    EXPECT_TRUE(rebuilt->mCustomers().Empty());
    EXPECT_EQ(rebuilt->mCounters()[0]->mCurQueueNum(), 0);
    EXPECT_EQ(rebuilt->mProducers().Size(), 6u);
    EXPECT_EQ(rebuilt->mCashiers().size(), 1u);
    for (const auto& [id, seat] : rebuilt->mProducers()) {
      EXPECT_EQ(seat->mCustomer, nullptr);
      EXPECT_EQ(seat->mCashier, nullptr);
    }
    for (const auto& [id, position] : boarding) {
      EXPECT_TRUE(Near((*rebuilt->mProducers().Find(id))->mCarInitPos, position));
    }
  };
  // The current park sent again: the same view is built afresh.
  Pebblekit::Send::SendMsg(Pebblekit::SendType::FactoryChange, {});
  check("rebuilt in place");
  // The check above has just found the queue empty, so it needs a visitor again before the route
  // through the pool can show that it clears one.
  counter->AppendCustomer(*visitor);
  // Taken down to the pool and handed out again.
  Pebblekit::EventManager::Broadcast(Tidewell::LGEventFactoryUpgrade(1));
  // The same pointer proves that the object was reused, which is what makes the following checks
  // for leftovers worth running.
  EXPECT_EQ(View(), view) << "the pool hands the same view out again";
  check("handed out again");
}

TEST_F(ParkViewTest, EnteringTheNextParkReplacesTheView) {
  Boot();
  FillPark(Park());
  Run(2.5f);
  Tidewell::Factory* first = View();
  // Copied out of the map, since the old view no longer lists its visitors once it has been taken
  // down.
  std::vector<Tidewell::Customer*> oldVisitors;
  for (const auto& [id, visitor] : first->mCustomers()) oldVisitors.push_back(visitor);
  ASSERT_EQ(oldVisitors.size(), 2u);
  Tidewell::CoinMgr::Instance()->AddCoin(Tidewell::FactoryDataMgr::Instance()->UnlockCostOfNext());
  Tidewell::FactoryDataMgr::Instance()->UnlockNextAndEnter();
  ASSERT_EQ(Park().mRefFactoryID(), 2);
  Tidewell::Factory* second = View();
  ASSERT_NE(second, first);
  EXPECT_EQ(second->mFacInfo()->mRefFactoryID(), 2);
  EXPECT_FALSE(first->sceneObject().IsActiveSelf());
  EXPECT_EQ(first->sceneObject().parent(), ObjectPool::Instance().PoolTrans());
  for (const Tidewell::Customer* visitor : oldVisitors) EXPECT_FALSE(visitor->sceneObject().IsActiveSelf());
  // Park 2 has four blocks and two counters where park 1 has three and one, so these counts show
  // that the view was built from the new park's data.
  EXPECT_EQ(second->mProducerBlocks().Size(), 4u);
  EXPECT_EQ(second->mCounters().size(), 2u);
  EXPECT_EQ(second->mCashiers().size(), 1u);
}

TEST_F(ParkViewTest, AParkWithoutCameraBoundsKeepsTheCurrentOnesWithOneLine) {
  Boot();
  Tidewell::GameLaunch& launch = *Tidewell::GameLaunch::Instance();
  // With one entry left in each list, park 1 still finds its bounds at index 0, while park 2 would
  // need index 1 and finds none.
  launch.CameraHighest.resize(1);
  launch.CameraLowest.resize(1);
  const Pebblekit::CameraMgr& camera = *Pebblekit::CameraMgr::Instance();
  // These are copies. The camera is held by reference and could change when the next park is
  // entered, so comparing it with itself would prove nothing.
  const engine::Vec3 highest = camera.CameraHighest;
  const engine::Vec3 lowest = camera.CameraLowest;
  EXPECT_TRUE(Near(highest, launch.CameraHighest[0]));
  engine::LogCapture log;
  Tidewell::CoinMgr::Instance()->AddCoin(1e30);
  FillPark(Park());
  Tidewell::FactoryDataMgr::Instance()->UnlockNextAndEnter();
  ASSERT_EQ(View()->mFacInfo()->mRefFactoryID(), 2);
  EXPECT_EQ(log.Count("no camera bounds for park 2"), 1u);
  EXPECT_TRUE(Near(camera.CameraHighest, highest));
  EXPECT_TRUE(Near(camera.CameraLowest, lowest));
}

TEST_F(ParkViewTest, VisitorsQueueAtTheShortestQueueAndEarlierCountersWinTies) {
  Boot();
  // Park 4 is used for its three counters, the fewest that allow both a tie for the shortest queue
  // and a longer one beside it. Its view is built directly, so parks 2 and 3 need no unlocking.
  Tidewell::FactoryInfo& park4 = *Tidewell::FactoryDataMgr::Instance()->FactoryOfID(4);
  View()->ClearData();
  Tidewell::Factory* view = Tidewell::GameViewMgr::Instance()->CreateView(park4);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->mCounters().size(), 3u);
  std::vector<Tidewell::Customer*> visitors;
  // Twelve is what the fullest case takes: three queues of four.
  for (int i = 0; i < 12; ++i) {
    visitors.push_back(&engine::SceneObject::Create("Visitor").AddComponent<Tidewell::Customer>());
  }
  struct Case {
    std::vector<int> queues;
    int chosen;  // -1: none
  };
  // Queue lengths by counter, then the index expected. With 2, 1, 1 the last two tie at one
  // visitor and index 1 wins as the earlier. A queue of four is full: 4, 4, 3 leaves only index 2,
  // and 4, 4, 4 leaves none.
  const Case cases[] = {{{0, 0, 0}, 0}, {{1, 0, 0}, 1}, {{1, 1, 1}, 0},
                        {{4, 4, 3}, 2}, {{2, 1, 1}, 1}, {{4, 4, 4}, -1}};
  for (const Case& c : cases) {
    // Each case hands out the same visitors from the start again, which is why the queues are
    // cleared before they are filled.
    std::size_t next = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      view->mCounters()[i]->ClearQueue();
      for (int n = 0; n < c.queues[i]; ++n) view->mCounters()[i]->AppendCustomer(*visitors[next++]);
    }
    const Tidewell::Counter* chosen = view->GetCounterForCustomer();
    EXPECT_EQ(chosen, c.chosen < 0 ? nullptr : view->mCounters()[static_cast<std::size_t>(c.chosen)])
        << c.queues[0] << " " << c.queues[1] << " " << c.queues[2];
  }
}

TEST_F(ParkViewTest, IdlePointsAreHandedOutOnceUntilFreed) {
  Boot();
  Tidewell::Factory* view = View();
  // The park's attendant holds one of the six points.
  std::vector<engine::SceneObject*> taken;
  while (engine::SceneObject* point = view->GetCashierIdlePos()) taken.push_back(point);
  EXPECT_EQ(taken.size(), 5u);
  EXPECT_EQ(std::find(taken.begin(), taken.end(), view->mCashiers()[0]->mIdlePoint()), taken.end());
  // A point from the middle of the list is freed, so getting exactly this one back, and then none,
  // shows that the usage is kept per point and not as a count.
  view->SetIdlePosUsage(taken[2], false);
  EXPECT_EQ(view->GetCashierIdlePos(), taken[2]);
  EXPECT_EQ(view->GetCashierIdlePos(), nullptr);
  view->SetIdlePosUsage(&view->sceneObject(), false);
  EXPECT_EQ(view->GetCashierIdlePos(), nullptr) << "a point outside the map is ignored";
}

}  // namespace
