/*
 * Checks values that are computed from expressions and recomputed when something they observe
 * changes. A StateVal is an observer of its sources and a subject for its own watchers, so a
 * stored key's change event can run through a chain of them before the assignment returns.
 * Recorder objects and counters in the expressions show how often and in what order this happens.
 * Other cases cover sources, observers and values that are destroyed or disposed at awkward
 * moments, and the simpler CachedVal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/FrameworkTest.h"
#include "framework/observable/CachedVal.h"
#include "framework/observable/StateVal.h"
#include "framework/observable/Subject.h"
#include "framework/prefs/IntCfgKey.h"

namespace {

using Pebblekit::CachedVal;
using Pebblekit::IntCfgKey;
using Pebblekit::Observer;
using Pebblekit::StateVal;
using Pebblekit::Subject;

// Writes its tag on every ReCompute and runs an optional action.
class Recorder : public Observer {
 public:
  // The vector is held by reference, so it has to be declared before the recorder and outlive it.
  Recorder(std::vector<std::string>& calls, std::string tag) : calls_(calls), tag_(std::move(tag)) {}
  std::function<void()> then;
  void ReCompute() override {
    calls_.push_back(tag_);
    // The tag is written before the action runs, so the call is on record even when the action
    // rearranges the observer list.
    if (then) then();
  }

 private:
  std::vector<std::string>& calls_;
  std::string tag_;
};

using ObservableTest = FrameworkTest;
using Calls = std::vector<std::string>;

}  // namespace

TEST_F(ObservableTest, SubjectNotifiesInRegistrationOrderWithDuplicates) {
  Calls calls;
  Recorder a(calls, "a"), b(calls, "b");
  Subject subject;
  subject.Register(a);
  subject.Register(b);
  subject.Register(a);
  subject.Notify();
  EXPECT_EQ(calls, (Calls{"a", "b", "a"}));
  calls.clear();
  // Only one of the two registrations of a is removed, which turns a, b, a into b, a.
  subject.UnRegister(a);
  subject.Notify();
  EXPECT_EQ(calls, (Calls{"b", "a"})) << "the first registration goes";
  calls.clear();
  subject.UnRegister(b);
  subject.Notify();
  EXPECT_EQ(calls, (Calls{"a"}));
}

TEST_F(ObservableTest, ObserverListChangedDuringNotifyIsSafe) {
  Calls calls;
  Subject subject;
  Recorder a(calls, "a"), late(calls, "late");
  auto doomed = std::make_unique<Recorder>(calls, "doomed");
  // The first observer unregisters itself, registers another and destroys a third, all mid-notify.
  a.then = [&] {
    subject.UnRegister(a);
    subject.Register(late);
    // The doomed recorder is next in the list of the notify that is running, so the notify must
    // not touch the freed object when it gets there.
    doomed.reset();
  };
  subject.Register(a);
  subject.Register(*doomed);
  subject.Notify();
  EXPECT_EQ(calls, (Calls{"a"})) << "a destroyed observer is skipped at once";
  calls.clear();
  subject.Notify();
  EXPECT_EQ(calls, (Calls{"late"})) << "changes made during a notify hold from the next one";
}

TEST_F(ObservableTest, StateValComputesOnFirstReadAndKeepsItsValue) {
  int runs = 0;
  int inits = 0;
  Calls calls;
  Recorder watcher(calls, "watcher");
  StateVal<double> price;
  // The first run yields 1.5 and a second would yield 3.0, so reading 1.5 twice proves that the
  // value was kept.
  price.BindExpr([&runs] { return ++runs * 1.5; }).BindInted([&] {
    ++inits;
    // By the time this callback runs, the value already counts as initialised.
    EXPECT_TRUE(price.IsInited());
  });
  // Registered before the first read, so that the watcher is there for the notification the first
  // computation sends.
  price.Register(watcher);
  EXPECT_FALSE(price.IsInited());
  EXPECT_DOUBLE_EQ(price.Val(), 1.5);
  EXPECT_DOUBLE_EQ(price.Val(), 1.5);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(calls, (Calls{"watcher"})) << "the first computation notifies";

  calls.clear();
  price.SetVal(1.5);
  EXPECT_EQ(calls, (Calls{"watcher"})) << "setting the same value still notifies";

  // With no expression bound, a read gives the type's zero value: 0 for a number and null for a
  // pointer.
  StateVal<float> unbound;
  EXPECT_EQ(unbound.Val(), 0.0f);
  StateVal<std::shared_ptr<int>> reference;
  EXPECT_EQ(reference.Val(), nullptr);
}

TEST_F(ObservableTest, StoredKeyChangeRecomputesTheChainBeforeTheAssignmentReturns) {
  IntCfgKey level("Block_A_Level", 1);
  IntCfgKey bonus("Block_A_Bonus", 0);
  Calls calls;
  StateVal<double> basePrice;
  basePrice.BindExpr([&] {
    calls.push_back("base");
    return level.Val() * 10.0;
  });
  StateVal<double> ticketPrice;
  ticketPrice.BindExpr([&] {
    calls.push_back("ticket");
    return basePrice.Val() + bonus.Val();
  });
  // Wired once read, as the blocks do.
  basePrice.BindInted([&] { basePrice.Observe(level.OnChange0); });
  // The event is observed twice on purpose, to show below that observing does not drop duplicates.
  ticketPrice.BindInted([&] { ticketPrice.Observe(basePrice).Observe(bonus.OnChange0).Observe(bonus.OnChange0); });

  // This read computes basePrice inside ticketPrice's expression, 1 * 10 + 0 = 10, and wires both
  // values to their sources. Without it the assignments below would not reach them.
  EXPECT_DOUBLE_EQ(ticketPrice.Val(), 10.0);
  calls.clear();
  // The new level makes basePrice 30, and its notification recomputes ticketPrice to 30 + 0, all
  // before SetVal returns.
  level.SetVal(3);
  EXPECT_EQ(calls, (Calls{"base", "ticket"})) << "depth first, at once";
  EXPECT_DOUBLE_EQ(ticketPrice.Val(), 30.0);
  calls.clear();
  bonus.SetVal(5);
  EXPECT_EQ(calls, (Calls{"ticket", "ticket"})) << "an event observed twice recomputes twice";
  EXPECT_DOUBLE_EQ(ticketPrice.Val(), 35.0);

  engine::LogCapture log;
  ticketPrice.Dispose();
  // The counts are one subject, basePrice, and two events, the double observation of the bonus
  // key.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Dispose StateVal mObserveredSubjects:1,mObserveredEvents:2"));
  calls.clear();
  bonus.SetVal(7);
  // Only ticketPrice was disposed, so basePrice still follows the level and records "base". The
  // ticket price stays at 30 + 5 = 35.
  level.SetVal(4);
  EXPECT_EQ(calls, (Calls{"base"}));
  EXPECT_DOUBLE_EQ(ticketPrice.Val(), 35.0) << "a disposed value no longer follows its sources";
}

TEST_F(ObservableTest, ReadsDuringTheFirstNotificationSeeTheNewValue) {
  int runs = 0;
  int inits = 0;
  StateVal<double> level;
  // Each run returns one more than the last, so a second computation would show up as 3.0 as well
  // as in the counter.
  level.BindExpr([&runs] { return 2.0 + runs++; }).BindInted([&inits] { ++inits; });
  Calls calls;
  Recorder reader(calls, "reader");
  double seen = -1;
  // An observer that reads the value it is told about, inside the first computation's notify.
  reader.then = [&] { seen = level.Val(); };
  level.Register(reader);
  EXPECT_DOUBLE_EQ(level.Val(), 2.0);
  EXPECT_DOUBLE_EQ(seen, 2.0);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(inits, 1);
}

TEST_F(ObservableTest, ForcedValueReadsFreshButNotifiesOnlyOnRecompute) {
  int source = 1;
  Calls calls;
  Recorder watcher(calls, "watcher");
  Subject changes;
  // Passing true makes every read evaluate the expression again, so the change of source to 4
  // shows as 8.0 without any notification.
  StateVal<double> forced(true);
  forced.BindExpr([&source] { return source * 2.0; }).Observe(changes);
  forced.Register(watcher);
  EXPECT_DOUBLE_EQ(forced.Val(), 2.0);
  calls.clear();
  source = 4;
  EXPECT_DOUBLE_EQ(forced.Val(), 8.0);
  EXPECT_TRUE(calls.empty());
  // The observed subject triggers a recompute, and it is this, not a read, that tells the watcher.
  changes.Notify();
  EXPECT_EQ(calls, (Calls{"watcher"}));
}

TEST_F(ObservableTest, DestroyedStateValIsSkippedByItsSources) {
  IntCfgKey level("Block_B_Level", 1);
  Subject profit;
  {
    StateVal<double> price;
    price.BindExpr([&] { return level.Val() * 1.0; }).Observe(level.OnChange0).Observe(profit);
    EXPECT_DOUBLE_EQ(price.Val(), 1.0);
  }
  level.SetVal(2);
  profit.Notify();
  // The count is taken after Notify, so the test leaves open whether the entry goes when the value
  // is destroyed or at that notification.
  EXPECT_EQ(profit.ObserverCount(), 0u);
}

TEST_F(ObservableTest, DisposeAfterItsSourcesAreGoneUnwiresTheRest) {
  Subject kept;
  StateVal<int> value;
  int runs = 0;
  value.BindExpr([&] { return ++runs; }).Observe(kept);
  {
    Subject gone;
    engine::Event<> goneEvent;
    // Both sources die at the end of this block while value still lists them, so Dispose has to
    // pass over them and still leave kept.
    value.Observe(gone).Observe(goneEvent);
  }
  value.Dispose();
  kept.Notify();
  // The value was never read, so a single run would mean that kept still reached it.
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(kept.ObserverCount(), 0u);
}

TEST_F(ObservableTest, CachedValComputesOnceUnlessNull) {
  int runs = 0;
  std::shared_ptr<int> result;
  CachedVal<std::shared_ptr<int>> cached([&] {
    ++runs;
    return result;
  });
  EXPECT_EQ(cached.Val(), nullptr);
  EXPECT_EQ(cached.Val(), nullptr);
  // Null doubles as "not computed yet": the two null reads cost two runs, the third finds 7 and
  // keeps it, and the later 8 goes unseen.
  EXPECT_EQ(runs, 2) << "a null result is computed again";
  result = std::make_shared<int>(7);
  EXPECT_EQ(*cached.Val(), 7);
  result = std::make_shared<int>(8);
  EXPECT_EQ(*cached.Val(), 7);
  EXPECT_EQ(runs, 3);
  cached.Dispose();
  // After Dispose the read gives null without calling the function, although result now holds 8
  // and the counter would show a fourth run.
  EXPECT_EQ(cached.Val(), nullptr);
  EXPECT_EQ(runs, 3);
}
