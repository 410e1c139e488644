/*
 * Follows visitors from the ticket queue to a seat and out of the park, checking at each stage
 * their state, their target and the coins they pay. Stages that depend on walking are awaited with
 * a time limit, while EndQuery, GoToPlay and EndServe are called directly so that their immediate
 * effects can be told apart from those of the next frame. Wait points, seats and random draws are
 * staged by hand where a rare case is needed.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "park/agents/AgentFixture.h"
#include "park/model/ParkSeams.h"
#include "park/scene/SeatTip.h"

using Tidewell::CustomerState;
using Tidewell::ProducerType;

TEST_F(AgentTest, TheHeadQueriesOnlyOnItsPlaceAndTheNextMovesUpWhenItLeaves) {
  BootWithBlockA();
  Tidewell::Counter& counter = TheCounter();
  ASSERT_TRUE(RunUntil([&] { return counter.mCurQueueNum() == 2 && counter.mIsWaitingQuery(); }));
  Tidewell::Customer& head = *counter.mCustomer();
  Tidewell::Customer* second = nullptr;
  for (const auto& [id, visitor] : View()->mCustomers()) {
    if (visitor != &head) second = visitor;
  }
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(head.mCustomerState, CustomerState::Query);
  EXPECT_EQ(head.sceneObject().position(), counter.PosOfQueue(head).second);
  ASSERT_TRUE(RunUntil([&] { return second->mCustomerState == CustomerState::Queue &&
                                    second->sceneObject().position() == counter.PosOfQueue(*second).second; },
                       30.0f));
  EXPECT_FALSE(second->mIsWaitingQuery) << "second in line waits for nothing";

  // Read before EndQuery, which moves the visitor on; the coin difference then covers this one
  // ticket.
  const double price = Park().BlockOfType(head.mCurProducerType)->UnitPrice();
  const double before = Coins();
  head.EndQuery();
  EXPECT_DOUBLE_EQ(Coins() - before, price) << "the ticket is the block's price, paid at once";
  // The first part of PosOfQueue is the place in line and the second is where to stand. The place
  // changes to 0 at once, but the visitor still has to walk there before it queries.
  EXPECT_EQ(counter.PosOfQueue(*second).first, 0);
  EXPECT_NE(head.mCustomerState, CustomerState::Query);
  ASSERT_TRUE(RunUntil([&] { return second->mCustomerState == CustomerState::Query; }, 30.0f));
  EXPECT_EQ(second->sceneObject().position(), counter.mCustomerPoint->position());
}

TEST_F(AgentTest, WithNoFreeSeatNorWaitPointTheVisitorWaitsAtTheFootAndStillPays) {
  BootWithBlockA();
  Tidewell::Counter& counter = TheCounter();
  ASSERT_TRUE(RunUntil([&] { return counter.mIsWaitingQuery(); }));
  Tidewell::Customer& head = *counter.mCustomer();
  Tidewell::ProducerBlock& block = *View()->GetBlock(ProducerType::A);
  // Naming the head as rider of every seat of the block leaves none free without bringing in
  // further visitors.
  for (Tidewell::Producer* seat : SeatsOf(ProducerType::A)) seat->mCustomer = &head;
  // Uses up the wait points, relying on each call to reserve the point it returns; null means that
  // none is left.
  while (block.GetCustomerWaitPoint() != nullptr) {
  }
  head.mCurProducerType = ProducerType::A;
  const double before = Coins();
  head.EndQuery();
  EXPECT_DOUBLE_EQ(Coins() - before, Park().BlockOfType(ProducerType::A)->UnitPrice());
  EXPECT_EQ(head.mWaitPoint(), nullptr);
  EXPECT_EQ(head.mTarget, block.mReadyWalkUpPoint->position());
  ASSERT_TRUE(RunUntil([&] { return head.mCustomerState == CustomerState::WaitPos; }, 60.0f));

  Tidewell::Producer& freed = *SeatsOf(ProducerType::A).front();
  freed.mCustomer = nullptr;
  // One frame is enough: the visitor waiting at the foot takes the freed seat and asks for service
  // without a walk in between.
  player.Step(kFrame);
  EXPECT_EQ(freed.mCustomer, &head);
  EXPECT_EQ(head.mProducer(), &freed);
  EXPECT_TRUE(head.mIsWaitingServe);
}

TEST_F(AgentTest, ALockedTipVaultLeavesATipOnlyOnADrawOfExactlyZero) {
  BootWithBlockA();
  ASSERT_TRUE(RunUntil([] { return View()->mCustomers().Size() == 2; }));
  // With the vault locked the chance is 0 and the limit is included, so 0 still wins while 0.5
  // loses. The losing draw comes first, so the seat has no tip yet when its absence is checked.
  struct Case {
    float draw;
    bool tip;
  } cases[] = {{0.5f, false}, {0.0f, true}};
  for (const Case& c : cases) {
    // Fetched anew for each case, because the previous visitor has left this list by then; that is
    // why two visitors are needed at the start.
    Tidewell::Customer& visitor = *View()->mCustomers().At(0).second;
    Tidewell::Producer& seat = *SeatsOf(ProducerType::A).front();
    visitor.mCurProducerType = ProducerType::A;
    visitor.GoToPlay(seat);
    // Scripted after GoToPlay, so the one value is there for EndServe, which must use it up.
    engine::Random::Script({c.draw});
    visitor.EndServe();
    EXPECT_EQ(engine::Random::ScriptLeft(), 0u);
    EXPECT_EQ(seat.mSeatTip() != nullptr, c.tip) << "draw " << c.draw;
    EXPECT_EQ(seat.mCustomer, nullptr);
    EXPECT_EQ(visitor.mCustomerState, CustomerState::Move);
    EXPECT_EQ(visitor.mTarget, View()->mCustomerLeavePoint->position());
    player.Step(kFrame);
    EXPECT_FALSE(View()->mCustomers().Contains(visitor.mRobotInfo()->mRobotID())) << "moved to the leaving list";
  }
}

TEST_F(AgentTest, AnAttendantLetsGoOfAVisitorThatWentBackToThePool) {
  BootWithBlockA();
  Tidewell::Cashier& attendant = *View()->mCashiers().front();
  ASSERT_TRUE(RunUntil([&] { return attendant.mCashierState == Tidewell::CashierState::Serve; }, 240.0f));
  // Seat and visitor are taken now, since the attendant no longer gives them out once the visitor
  // is cleared.
  Tidewell::Producer& seat = *attendant.mProducer();
  Tidewell::Customer& visitor = *attendant.mCustomer();
  visitor.ClearData();
  EXPECT_EQ(attendant.mCustomer(), nullptr) << "a visitor of an earlier life is no one";
  player.Step(kFrame);
  EXPECT_NE(attendant.mCashierState, Tidewell::CashierState::Serve);
  EXPECT_EQ(seat.mCashier, nullptr);
  EXPECT_EQ(seat.mCustomer, nullptr) << "the cleared visitor left its seat";
}

TEST_F(AgentTest, TheWalkVaultSpeedsVisitorsAndTheirWalkingAnimationOnly) {
  BootWithBlockA();
  ASSERT_TRUE(RunUntil([] { return !View()->mCustomers().Empty(); }));
  Tidewell::Customer& visitor = *View()->mCustomers().At(0).second;
  agenttest::OneVault vault(Tidewell::VaultType::WalkSpeedMulti);
  Tidewell::ParkSeams::Install(&vault);
  const float plain = visitor.GetMoveSpeed();
  vault.effect = 1.5f;
  EXPECT_FLOAT_EQ(visitor.GetMoveSpeed(), plain * 1.5f);
  EXPECT_FLOAT_EQ(visitor.mSpeedUpMul, 1.5f);
  visitor.Change2Move(View()->mCustomerLeavePoint->position(), CustomerState::Move);
  // The animator takes its speed during the frame, so a step is needed after each change of state.
  // The vault's 1.5 stays in force throughout; only the state decides whether it counts.
  player.Step(kFrame);
  EXPECT_FLOAT_EQ(visitor.mAnimator->speed(), 1.5f);
  visitor.ChangeState(CustomerState::Query);
  player.Step(kFrame);
  EXPECT_FLOAT_EQ(visitor.mAnimator->speed(), 1.0f) << "standing, only the park's speed counts";
  // Clears the seam before the local vault goes out of scope.
  Tidewell::ParkSeams::Install(static_cast<Tidewell::IVaultReads*>(nullptr));
}
