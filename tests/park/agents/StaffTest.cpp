/*
 * Checks the gate keeper, the attendants and the passers-by of a booted park: how long they take,
 * what they sell, which seats they serve and which points they occupy. The tests write agent state
 * directly to stage a situation, then step frames or run until a condition holds, and read the
 * result. Chance is fixed with engine::Random::Script, whose remaining count also tells whether a
 * draw was taken.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "park/agents/AgentFixture.h"
#include "park/agents/Passerby.h"
#include "park/model/ParkSeams.h"
#include "park/skins/RefSkin.h"
#include "park/skins/SkinLogic.h"

using Tidewell::CashierState;
using Tidewell::GateKeeperState;
using Tidewell::ProducerType;

TEST_F(AgentTest, QueryTimeFollowsTheAttendantSpeedLevelAndTheOrderVaultDownToATenth) {
  Boot();
  agenttest::OneVault vault(Tidewell::VaultType::SpeedUpOrderTime);
  Tidewell::ParkSeams::Install(&vault);
  // The expected times fit 3 s less 0.4 s per level, not under 1 s, then divided by a vault effect
  // above 0. Level 2 gives 2.2 s, and effect 2 halves that to 1.1 s. Level 5 gives 1 s: effect 10
  // brings it to 0.1 s, and effect 20 would give 0.05 s but is held at 0.1 s.
  struct Case {
    int speedLevel;
    float effect;
    float secs;
  } cases[] = {{0, 0.0f, 3.0f}, {2, 0.0f, 2.2f}, {7, 0.0f, 1.0f}, {2, 2.0f, 1.1f}, {5, 10.0f, 0.1f}, {5, 20.0f, 0.1f}};
  for (const Case& c : cases) {
    Park().SetCashierSpeedLevel(c.speedLevel);
    vault.effect = c.effect;
    EXPECT_FLOAT_EQ(View()->mGateKeeper->QuerySecs(), c.secs) << "level " << c.speedLevel << ", vault " << c.effect;
  }
  // The vault is a local of this test, so the seam must let go of it before the test returns. The
  // cast names the interface whose seam is cleared.
  Tidewell::ParkSeams::Install(static_cast<Tidewell::IVaultReads*>(nullptr));
}

TEST_F(AgentTest, TheGateKeeperSellsNothingToAHeadThatNoLongerWaits) {
  BootWithBlockA();
  Tidewell::GateKeeper& keeper = *View()->mGateKeeper;
  ASSERT_TRUE(RunUntil([&] { return keeper.mGateKeeperState == GateKeeperState::Open; }));
  Tidewell::Customer& head = *TheCounter().mCustomer();
  // Withdraws the head's request after the keeper has already opened. The next frame must leave
  // the Open state without taking coins or removing the head from the queue.
  head.mIsWaitingQuery = false;
  const double before = Coins();
  player.Step(kFrame);
  EXPECT_NE(keeper.mGateKeeperState, GateKeeperState::Open);
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(TheCounter().mCustomer(), &head) << "still in the queue, unsold";

  head.mIsWaitingQuery = true;
  ASSERT_TRUE(RunUntil([&] { return keeper.mGateKeeperState == GateKeeperState::Open; }, 10.0f));
  ASSERT_TRUE(RunUntil([&] { return Coins() > before; }, 10.0f)) << "a waiting head is sold its ticket";
}

class AttendantTest : public AgentTest {
 protected:
  // An attendant that has taken seat, staged as waiting for service by visitor.
  Tidewell::Cashier& Taking(Tidewell::Producer& seat, Tidewell::Customer& visitor) {
    // These are EXPECT checks because a gtest ASSERT returns without a value and cannot be used in
    // a function that returns a reference.
    Tidewell::Cashier& attendant = *View()->mCashiers().front();
    StageWaitingSeat(seat, visitor);
    EXPECT_TRUE(attendant.CheckProducer());
    EXPECT_EQ(attendant.mProducer(), &seat);
    return attendant;
  }

  // The table row fixes the slot and the rarity, and with it the strength; buff replaces the
  // effect, so a test can combine the two freely.
  static Tidewell::SkinInfo& Wear(int row, Tidewell::SkinBuffType buff) {
    Tidewell::SkinLogic& skins = *Tidewell::SkinLogic::Current();
    Tidewell::SkinInfo& item = *skins.AddItem(**Tidewell::RefSkin::cacheMap.Find(row));
    item.mSkinBuffType = buff;
    item.Wear();
    return item;
  }
};

TEST_F(AttendantTest, TheFirstAttendantsSkinsCutTheRideTimeOrServeAtOnce) {
  BootWithBlockA();
  ASSERT_TRUE(RunUntil([] { return !View()->mCustomers().Empty(); }));
  Tidewell::Producer& seat = *SeatsOf(ProducerType::A).back();
  Tidewell::Cashier& attendant = Taking(seat, *View()->mCustomers().At(0).second);
  const float secs = seat.mProducerInfo()->ProduceSecs();
  ASSERT_GT(secs, 0.0f);
  // A draw of 0 would win a chance, so taking it by mistake could change the time as well as the
  // script's remaining count.
  engine::Random::Script({0.0f});
  EXPECT_FLOAT_EQ(attendant.SetProducerSecs(), secs);
  EXPECT_EQ(engine::Random::ScriptLeft(), 1u) << "nothing worn, nothing drawn";

  using Tidewell::SkinBuffType;
  Tidewell::SkinInfo& hat = Wear(5, SkinBuffType::Goldfinger);  // Rare: a chance of 0.2
  struct Case {
    float draw;
    // The chance includes its limit: a draw of 0.2 serves at once, while 0.21 keeps the full ride
    // time.
    float secs;
  } goldfinger[] = {{0.2f, 0.0f}, {0.21f, secs}};
  for (const Case& c : goldfinger) {
    engine::Random::Script({c.draw});
    EXPECT_FLOAT_EQ(attendant.SetProducerSecs(), c.secs) << "draw " << c.draw;
  }
  hat.mSkinBuffType = SkinBuffType::ProducerFaster;  // Rare: a quarter off
  engine::Random::Script({1.0f});
  EXPECT_FLOAT_EQ(attendant.SetProducerSecs(), secs * 0.75f);
  Wear(9, SkinBuffType::ProducerFaster);   // Legendary hat in place of the Rare one: 0.4
  Wear(18, SkinBuffType::ProducerFaster);  // Legendary cloth: 0.4
  Wear(27, SkinBuffType::ProducerFaster);  // Legendary shoes: 0.4
  // The cuts are added, not multiplied: three times 0.4 is 1.2, more than the whole ride time,
  // where multiplying would leave 0.216 of it. The draw is used up although no Goldfinger is worn.
  engine::Random::Script({1.0f});
  EXPECT_FLOAT_EQ(attendant.SetProducerSecs(), 0.0f) << "cuts past the ride time give 0, not less";
  EXPECT_EQ(engine::Random::ScriptLeft(), 0u);

  Wear(27, SkinBuffType::MoveFaster);  // Legendary shoes again, now walking 0.75 faster
  // Set on the shoes now worn, so the speed check holds whichever of the two items from row 27
  // that is.
  Tidewell::SkinLogic::Current()->mCurShoes()->mSkinBuffType = SkinBuffType::MoveFaster;
  const float base = attendant.mRobotInfo()->mMoveSpeed();
  EXPECT_FLOAT_EQ(attendant.GetMoveSpeed(), base * 1.75f);
  EXPECT_FLOAT_EQ(attendant.mMoveSpeedUpRatio, 1.75f);
}

TEST_F(AttendantTest, AnIdlePointFreedOnceIsNeverFreedAgain) {
  BootWithBlockA(true);
  ASSERT_TRUE(RunUntil([] { return View()->mCustomers().Size() == 2; }));
  const auto seats = SeatsOf(ProducerType::A);
  Tidewell::Cashier& attendant = Taking(*seats[0], *View()->mCustomers().At(0).second);
  // Having taken a seat, the attendant still remembers its idle point but no longer holds it. That
  // remembered pointer is what a second release could wrongly act on.
  engine::SceneObject* idle = attendant.mIdlePoint();
  ASSERT_NE(idle, nullptr);
  EXPECT_FALSE(attendant.IsHoldingIdlePoint());
  // Another attendant reserves the point now free; this one takes a second seat.
  View()->SetIdlePosUsage(idle, true);
  seats[0]->mCashier = nullptr;
  StageWaitingSeat(*seats[1], *View()->mCustomers().At(1).second);
  ASSERT_TRUE(attendant.CheckProducer());
  // Draws the free idle points one after another until none is left. Had taking the second seat
  // released the point again, it would turn up here and end the loop early.
  engine::SceneObject* reserved = View()->GetCashierIdlePos();
  while (reserved && reserved != idle) reserved = View()->GetCashierIdlePos();
  EXPECT_EQ(reserved, nullptr) << "the other attendant's point stays reserved";
}

TEST_F(AttendantTest, OnTheWayBackItTakesAWaitingSeatWithoutAnotherStepTowardsItsIdlePoint) {
  BootWithBlockA();
  ASSERT_TRUE(RunUntil([] { return !View()->mCustomers().Empty(); }));
  Tidewell::Cashier& attendant = *View()->mCashiers().front();
  attendant.Change2Move(View()->mCustomerLeavePoint->position(), CashierState::Idle);
  player.Step(kFrame);
  // Recorded after one frame of walking, so the next frame shows whether the attendant still takes
  // a step before it turns to the seat.
  const engine::Vec3 before = attendant.sceneObject().position();
  StageWaitingSeat(*SeatsOf(ProducerType::A).front(), *View()->mCustomers().At(0).second);
  player.Step(kFrame);
  EXPECT_EQ(attendant.mProducer(), SeatsOf(ProducerType::A).front());
  EXPECT_EQ(attendant.sceneObject().position(), before);
  EXPECT_EQ(attendant.mTarget, View()->GetBlock(ProducerType::A)->mReadyWalkUpPoint->position());
}

TEST_F(AgentTest, APasserByStandsLongerThanItsDrawnTimeAndWalksOnlyToAFreePoint) {
  Boot();
  Tidewell::Passerby& passerby = *View()->mPasserbyList().front();
  // Released before SetData sets the passer-by up a second time, so that its former point is free
  // to be chosen again.
  View()->SetPasserbyIdlePosUsage(passerby.mIdlePoint(), false);
  engine::Random::Script({0.0f, 0.0f, 0.0f});
  passerby.SetData(*View());
  EXPECT_FLOAT_EQ(passerby.mIdleTime, 5.0f);
  // Ten steps of 0.5 s make exactly the 5 s drawn, so the wait must be exceeded, not just met; the
  // eleventh step reaches 5.5 s.
  for (int i = 0; i < 10; ++i) player.Step(0.5f);
  EXPECT_FALSE(passerby.mIsMoving) << "standing exactly the drawn time is not enough";
  player.Step(0.5f);
  EXPECT_TRUE(passerby.mIsMoving);
  for (int i = 0; i < 600; ++i) {
    player.Step(kFrame * 4);
    for (const Tidewell::Passerby* a : View()->mPasserbyList()) {
      for (const Tidewell::Passerby* b : View()->mPasserbyList()) {
        if (a != b) {
          ASSERT_NE(a->mIdlePoint(), b->mIdlePoint()) << "two passers-by on one point";
        }
      }
    }
  }
}
