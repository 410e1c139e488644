/*
 * Exercises an observable value that tells its subscribers about changes in two ways. Immediate
 * subscribers run inside SetValue, while deferred ones wait for the next Simulation tick, which
 * NextFrame supplies. Subscribers append to one shared list of strings, so comparing that list
 * checks who was called, with what value and in what order. Later tests cover object-typed access,
 * operators that write back, and what remains of a value after it is destroyed or the player
 * quits.
 */
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "framework/data/Data.h"
#include "framework/data/FloatData.h"
#include "framework/data/IntData.h"
#include "framework/simulation/Simulation.h"

namespace {

using Pebblekit::Data;
using Pebblekit::IntData;
using Pebblekit::Simulation;
using IntAction = Data<int>::Action;
using ObjectAction = Pebblekit::GenericData::ObjectAction;
using Calls = std::vector<std::string>;

// Static state is reset on both sides of each test, so work left queued in one test cannot show up
// in the call list of another. The actions it builds capture the fixture and must not run after it
// is gone.
class DataTest : public ::testing::Test {
 protected:
  DataTest() {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  ~DataTest() override { engine::StaticResets::ResetAll(); }

  // A subscriber that writes "tag:value".
  IntAction Note(const std::string& tag) {
    return IntAction([this, tag](const int& v) { calls.push_back(tag + ":" + std::to_string(v)); });
  }
  ObjectAction NoteObject(const std::string& tag) {
    // The cast throws on anything but an int, so this action suits int data only.
    return ObjectAction([this, tag](const std::any& v) { calls.push_back(tag + ":" + std::to_string(std::any_cast<int>(v))); });
  }
  // One frame of game time, then the scheduler's tick.
  void NextFrame() {
    engine::Time::Advance(1.0f / 60.0f);
    Simulation::Tick();
  }

  Calls calls;
};

// An operator that logs its calls into the list it is given. It keeps a reference, so that list
// must outlive it.
class Recorder : public Pebblekit::DataOperator {
 public:
  explicit Recorder(Calls& calls) : calls_(calls) {}
  void Init(const std::type_info& type) override { calls_.push_back(std::string("init ") + (type == typeid(int) ? "int" : "?")); }
  void OnValueUpdate(const std::any& value, const std::type_info&) override {
    calls_.push_back("update " + std::to_string(std::any_cast<int>(value)));
  }

 private:
  Calls& calls_;
};

}  // namespace

TEST_F(DataTest, ImmediateAtOnceDeferredAtTheNextTick) {
  IntData data(5);
  data.SubscribeImmediate(Note("now"), false);
  data.Subscribe(Note("later"), false);
  // Writing 5 over 5 must queue nothing either, which is why a frame passes before the list is
  // checked.
  data.SetValue(5);
  NextFrame();
  EXPECT_TRUE(calls.empty()) << "an unchanged value calls nobody";
  data.SetValue(6);
  EXPECT_EQ(calls, (Calls{"now:6"}));
  NextFrame();
  EXPECT_EQ(calls, (Calls{"now:6", "later:6"}));
  NextFrame();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(DataTest, NaNOverNaNIsNoChange) {
  // NaN compares unequal to itself, so a plain comparison would report a change on every write.
  // The first write here counts as none; going to 1 and back to NaN then counts as two.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Pebblekit::FloatData data(nan);
  int triggers = 0;
  data.SubscribeImmediate(Data<float>::Action([&triggers](const float&) { ++triggers; }), false);
  data.SetValue(nan);
  EXPECT_EQ(triggers, 0);
  data.SetValue(1.0f);
  data.SetValue(nan);
  EXPECT_EQ(triggers, 2);
}

TEST_F(DataTest, DeferredChangesArriveInChangeOrderAndEndOnTheLatest) {
  IntData data(0);
  data.Subscribe(Note("later"), false);
  // The scheduler runs calls of equal due time out of order from the fourth one on.
  for (int v = 1; v <= 6; ++v) data.SetValue(v);
  NextFrame();
  // Six changes go past the point where the scheduler stops keeping order, so the sequence has to
  // be kept by the data itself.
  EXPECT_EQ(calls, (Calls{"later:1", "later:2", "later:3", "later:4", "later:5", "later:6"}));
  EXPECT_EQ(data.PendingDispatches(), 0u);

  // A change made by an immediate subscriber follows the change that caused it; one made by a deferred
  // subscriber is delivered later in the same tick.
  calls.clear();
  // Setting 10 makes this subscriber set 11 while the first SetValue is still running, and 10 must
  // still be delivered first. During the tick the deferred subscriber sees 11 and sets 12, which
  // arrives before the tick ends. The tests on v stop the chain there.
  data.SubscribeImmediate(IntAction([&data](const int& v) {
                            if (v == 10) data.SetValue(11);
                          }),
                          false);
  data.Subscribe(IntAction([&data](const int& v) {
                   if (v == 11) data.SetValue(12);
                 }),
                 false);
  data.SetValue(10);
  NextFrame();
  EXPECT_EQ(calls, (Calls{"later:10", "later:11", "later:12"}));
  EXPECT_EQ(data.Value(), 12);
}

TEST_F(DataTest, SilentSubscriberIsLeftOutOfOneChange) {
  IntData data(0);
  const ObjectAction quiet = NoteObject("quiet");
  const ObjectAction quietLater = NoteObject("quietLater");
  data.SubscribeImmediate(quiet, false);
  data.Subscribe(quietLater, false);
  data.SubscribeImmediate(Note("now"), false);
  data.Subscribe(Note("later"), false);
  // The silenced action misses this one change only, and the choice is remembered per change.
  // Change 1 skips quiet and change 2 skips quietLater, so in the tick quietLater hears 1 alone
  // while later hears both.
  data.SetValueSilent(std::any(1), quiet);
  data.SetValue(2, &quietLater);
  NextFrame();
  EXPECT_EQ(calls, (Calls{"now:1", "quiet:2", "now:2", "quietLater:1", "later:1", "later:2"}));

  // An action that was never subscribed in its object form silences nobody.
  calls.clear();
  const ObjectAction stranger = NoteObject("stranger");
  data.SetValue(3, &stranger);
  NextFrame();
  EXPECT_EQ(calls, (Calls{"quiet:3", "now:3", "quietLater:3", "later:3"}));
}

TEST_F(DataTest, DefaultsTriggerAndObjectValues) {
  IntData data(4);
  data.SubscribeImmediate(Note("now"), true);
  EXPECT_EQ(calls, (Calls{"now:4"})) << "invokeActionOnSubscribe calls at once";
  data.SetValue(9);
  // The constructor argument is the first default, so 9 goes back to 4. Once 7 is made the
  // default, the same call turns 1 into 7.
  data.SetDefaultValueAsValue();
  EXPECT_EQ(data.Value(), 4);
  data.SetValue(7);
  data.SetCurrentValueAsDefault();
  data.SetValue(1);
  data.SetDefaultValueAsValue();
  EXPECT_EQ(data.Value(), 7);
  calls.clear();
  // Notifies without any change of value, which SetValue(7) would not do here.
  data.TriggerUpdate();
  EXPECT_EQ(calls, (Calls{"now:7"}));

  // Only an any that holds exactly an int is accepted; numbers are not converted. The empty one,
  // the double 7.0, the string and the long 8 all leave 7 in place.
  for (const std::any& wrong : {std::any(), std::any(7.0), std::any(std::string("8")), std::any(8L)}) {
    data.SetValue(wrong);
  }
  EXPECT_EQ(data.Value(), 7);
  data.SetValue(std::any(8));
  EXPECT_EQ(std::any_cast<int>(data.GetValue()), 8);
  EXPECT_EQ(data.GetValueType(), typeid(int));
  EXPECT_EQ(Pebblekit::FloatData(1.5f).GetValueType(), typeid(float));
}

TEST_F(DataTest, UnsubscribeRemovesOneOccurrenceAndObjectFormsOnce) {
  IntData data(0);
  const IntAction twice = Note("twice");
  data.SubscribeImmediate(twice, false);
  data.SubscribeImmediate(twice, false);
  data.Subscribe(twice, false);
  // One call takes one occurrence from each list: the immediate list goes from two to one and the
  // deferred list from one to none, so the next change writes "twice:1" once.
  data.Unsubscribe(twice);
  const ObjectAction object = NoteObject("object");
  data.Subscribe(object, false);
  {
    engine::LogCapture log;
    // An object action may be in one list at a time. The immediate subscription is refused because
    // the deferred one exists, so the action is heard once per change.
    data.SubscribeImmediate(object, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "already subscribed"));
  }
  data.SetValue(1);
  NextFrame();
  EXPECT_EQ(calls, (Calls{"twice:1", "object:1"}));
  calls.clear();
  data.Unsubscribe(object);
  // Taking the same action off a second time has no effect on the other subscribers.
  data.Unsubscribe(object);
  data.SetValue(2);
  NextFrame();
  EXPECT_EQ(calls, (Calls{"twice:2"}));
}

TEST_F(DataTest, DeferredDispatchFollowsTheLiveListUnlessFiltered) {
  IntData data(0);
  // Nobody is subscribed yet when the change is queued, so joined can hear 1 only if the list is
  // read during the tick.
  data.SetValue(1);
  data.Subscribe(Note("joined"), false);
  data.Subscribe(IntAction([this, &data](const int&) { data.Subscribe(Note("inner"), false); }), false);
  NextFrame();
  EXPECT_EQ(calls, (Calls{"joined:1"})) << "a subscriber added before the tick hears it; one added during it does not";
}

TEST_F(DataTest, ReferenceValuesCompareByNullAndEquality) {
  Data<std::shared_ptr<int>> data;
  int triggers = 0;
  data.SubscribeImmediate(Data<std::shared_ptr<int>>::Action([&triggers](const std::shared_ptr<int>&) { ++triggers; }),
                          false);
  // The value starts as a null pointer, so null over null is no change. After that the pointers
  // themselves are compared: first over first is silent, and going back to null is the second
  // change.
  data.SetValue(std::shared_ptr<int>());
  EXPECT_EQ(triggers, 0);
  const auto first = std::make_shared<int>(1);
  data.SetValue(first);
  data.SetValue(first);
  EXPECT_EQ(triggers, 1);
  data.SetValue(std::shared_ptr<int>());
  EXPECT_EQ(triggers, 2);
}

TEST_F(DataTest, OperatorHearsTheCurrentValueBeforeInitAndCanWriteBack) {
  IntData data(3);
  auto op = std::make_shared<Recorder>(calls);
  // The operator gets the value before it learns the type through Init, so OnValueUpdate must not
  // depend on Init having run.
  data.AddOperator(op);
  EXPECT_EQ(calls, (Calls{"update 3", "init int"}));
  // Adding the operator connects valueOperation to the data. A write through it acts like any
  // other change and comes back to the operator as an update, while a value of the wrong type is
  // dropped.
  op->valueOperation(std::any(5));
  EXPECT_EQ(data.Value(), 5);
  EXPECT_EQ(calls.back(), "update 5");
  op->valueOperation(std::any(std::string("six")));
  EXPECT_EQ(data.Value(), 5);
  ASSERT_EQ(data.Operators().size(), 1u);
}

TEST_F(DataTest, QuitRestoresTheDefaultAndAGoneDataIsLeftAlone) {
  engine::Player player;
  IntData kept(2);
  kept.OnActivated();
  // Activating twice must leave the restore at quit working just as once does.
  kept.OnActivated();
  kept.SetValue(9);
  auto gone = std::make_unique<IntData>(1);
  gone->OnActivated();
  gone->Subscribe(Note("gone"), false);
  gone->SetValue(4);
  auto op = std::make_shared<Recorder>(calls);
  gone->AddOperator(op);
  // The data goes away with a dispatch queued, an operator still held outside and the player yet
  // to quit. The next three calls reach for it along each of those paths and must find nothing to
  // touch.
  gone.reset();
  NextFrame();
  op->valueOperation(std::any(6));
  player.Quit();
  EXPECT_EQ(kept.Value(), 2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "gone:4"), 0);
}
