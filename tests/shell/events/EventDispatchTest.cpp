/*
 * Sends event payloads through the static EventManager and checks which listeners hear them and
 * which object they receive. One Recorder is registered with six handlers, each for its own
 * payload class, and counts or stores what arrives. The tests then compare those records after a
 * few broadcasts. Listeners are held in static state, so the fixture resets it on both sides of a
 * test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/StaticResets.h"
#include "framework/events/EventManager.h"
#include "shell/events/AppEvents.h"
#include "shell/events/MoneyEvents.h"
#include "shell/events/ParkEvents.h"

using Pebblekit::EventManager;

namespace {

// A payload derived from another payload class.
class LGCoinChangeFromTask : public LGCoinChange {
 public:
  using LGCoinChange::LGCoinChange;
};

struct Recorder {
  // Addresses are kept to compare identity, so they are valid only while the sender's payload
  // lives. The values are copied beside them because the object behind a pointer may change later.
  std::vector<const LGCoinChange*> coinChanges;
  std::vector<double> coinValues;
  int diamondChanges = 0;
  int coinOptChanges = 0;
  int unlockBlocks = 0;
  int derivedCoinChanges = 0;
  int anyEvents = 0;

  void OnCoinChange(const LGCoinChange& e) {
    coinChanges.push_back(&e);
    coinValues.push_back(e.mNewVal);
  }
  void OnDiamondChange(const LGDiamondChange&) { ++diamondChanges; }
  void OnCoinOptChange(const LGCoinOptChange&) { ++coinOptChanges; }
  void OnUnlockBlock(const Tidewell::LGEventUnlockBlock&) { ++unlockBlocks; }
  void OnDerivedCoinChange(const LGCoinChangeFromTask&) { ++derivedCoinChanges; }
  void OnAnyEvent(const GameEvent&) { ++anyEvents; }
};

class EventDispatchTest : public testing::Test {
 protected:
  void SetUp() override {
    // Clears listeners left by earlier code before the six are added, so that no event is counted
    // for another recorder.
    engine::StaticResets::ResetAll();
    // The payload class is not named here; it follows from the handler's parameter type.
    EventManager::AddListener(&recorder, &Recorder::OnCoinChange);
    EventManager::AddListener(&recorder, &Recorder::OnDiamondChange);
    EventManager::AddListener(&recorder, &Recorder::OnCoinOptChange);
    EventManager::AddListener(&recorder, &Recorder::OnUnlockBlock);
    EventManager::AddListener(&recorder, &Recorder::OnDerivedCoinChange);
    // Registered for the common base class to show that such a listener does not act as a
    // catch-all.
    EventManager::AddListener(&recorder, &Recorder::OnAnyEvent);
  }
  // The recorder is registered by address, so its listeners are dropped while it still exists.
  void TearDown() override { engine::StaticResets::ResetAll(); }

  Recorder recorder;
};

}  // namespace

TEST_F(EventDispatchTest, PayloadReachesOnlyListenersOfItsExactClass) {
  EventManager::Broadcast(LGDiamondChange(5, 3, 2));
  EventManager::Broadcast(Tidewell::LGEventUnlockBlock(1, Tidewell::ProducerType::B));
  // Derived from LGCoinChange, yet it must reach the derived handler alone and leave coinChanges
  // empty.
  EventManager::Broadcast(LGCoinChangeFromTask(1, 0, 1));
  EXPECT_EQ(recorder.diamondChanges, 1);
  EXPECT_EQ(recorder.unlockBlocks, 1);
  EXPECT_EQ(recorder.derivedCoinChanges, 1);
  EXPECT_TRUE(recorder.coinChanges.empty()) << "a derived payload is not heard as its base class";
  EXPECT_EQ(recorder.coinOptChanges, 0);
  EXPECT_EQ(recorder.anyEvents, 0) << "nobody hears the base class";

  // Nobody hears this one: nothing happens.
  EventManager::Broadcast(LGEventOpenWindow("MainWindow"));
  // One event of each of the three classes was heard before, so a sum of 3 shows that the last
  // broadcast added nothing.
  EXPECT_EQ(recorder.diamondChanges + recorder.unlockBlocks + recorder.derivedCoinChanges, 3);
}

// A balance broadcasts one reused change payload: listeners get that very object, never a copy.
TEST_F(EventDispatchTest, ReusedPayloadIsDeliveredByReference) {
  LGCoinChange change(0, 0, 0);
  const LGCoinOptChange summary;
  change.mOldVal = 10;
  change.mNewVal = 15;
  change.mChangeVal = 5;
  EventManager::Broadcast(change);
  EventManager::Broadcast(summary);
  // The same object is changed after its first delivery. The recorder's copied values become 15
  // and 12, while its first pointer now shows the change of -3 instead of 5.
  change.mOldVal = 15;
  change.mNewVal = 12;
  change.mChangeVal = -3;
  EventManager::Broadcast(change);

  // Stops the test if a delivery is missing, as the lines below index both entries.
  ASSERT_EQ(recorder.coinChanges.size(), 2u);
  EXPECT_EQ(recorder.coinChanges[0], &change);
  EXPECT_EQ(recorder.coinChanges[1], &change);
  EXPECT_EQ(recorder.coinValues, (std::vector<double>{15, 12}));
  EXPECT_EQ(recorder.coinChanges[0]->mChangeVal, -3) << "a kept reference sees the latest change";
  EXPECT_EQ(recorder.coinOptChanges, 1);
}
