/*
 * Checks how delegates compare and how events call, add and drop their handlers, above all when
 * the list changes or a listener dies while the event runs. Listeners write numbers into a shared
 * vector, so one comparison shows who was called, in which order and with what argument.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace {

// The Trackable base lets an event notice that the listener is gone. A call logs tag * 100 + v, so
// 205 means that listener 2 received 5; Other logs the negative to stay distinguishable.
struct Listener : engine::Trackable {
  std::vector<int>* calls;
  int tag;
  Listener(std::vector<int>* c, int t) : calls(c), tag(t) {}
  void OnEvent(int v) { calls->push_back(tag * 100 + v); }
  void Other(int v) { calls->push_back(-(tag * 100 + v)); }
};

// Has no Trackable base, which shows that binding a method does not require one.
struct Plain {
  int hits = 0;
  void Hit() { ++hits; }
};

}  // namespace

TEST(Delegate, IdentityIsTargetPlusMethod) {
  std::vector<int> calls;
  Listener a(&calls, 1), b(&calls, 2);
  using D = engine::Delegate<void(int)>;
  EXPECT_EQ(D(&a, &Listener::OnEvent), D(&a, &Listener::OnEvent));
  EXPECT_NE(D(&a, &Listener::OnEvent), D(&a, &Listener::Other));
  EXPECT_NE(D(&a, &Listener::OnEvent), D(&b, &Listener::OnEvent));
  const auto lambda = D([](int) {});
  const D copy = lambda;
  EXPECT_EQ(lambda, copy);
  // Delegates made from separate lambdas differ even when the text is the same; a copy, as above,
  // stays equal.
  EXPECT_NE(D([](int) {}), D([](int) {}));
  int captured = 0;
  EXPECT_NE(D([&captured](int v) { captured = v; }), D([&captured](int v) { captured = v; }));
}

TEST(Event, RunsInOrderWithDuplicatesAndRemovesLastMatch) {
  std::vector<int> calls;
  Listener a(&calls, 1), b(&calls, 2);
  engine::Event<int> ev;
  ev.Add({&a, &Listener::OnEvent});
  ev.Add({&b, &Listener::OnEvent});
  ev.Add({&a, &Listener::OnEvent});
  ev.Invoke(5);
  EXPECT_EQ(calls, (std::vector<int>{105, 205, 105}));
  // The last match goes, so a keeps its place ahead of b; dropping the first would give 201, 101.
  EXPECT_TRUE(ev.Remove({&a, &Listener::OnEvent}));
  calls.clear();
  ev.Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{101, 201}));
}

TEST(Event, ChangesDuringInvokeTakeEffectNextTime) {
  std::vector<int> calls;
  Listener a(&calls, 1), b(&calls, 2);
  engine::Event<int> ev;
  engine::Event<int>::Handler addB(&b, &Listener::OnEvent);
  // Runs first, yet a is still called in this round and b waits for the next. The second round
  // adds b once more, but logs 202 a single time.
  ev.Add([&](int) {
    ev.Remove({&a, &Listener::OnEvent});
    ev.Add(addB);
  });
  ev.Add({&a, &Listener::OnEvent});
  ev.Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{101}));
  calls.clear();
  ev.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{202}));
}

TEST(Event, ListenerGoneIsNeverCalledInAnyDestructionOrder) {
  std::vector<int> calls;
  engine::Event<int> ev;
  {
    Listener gone(&calls, 9);
    ev.Add({&gone, &Listener::OnEvent});
    // A lambda names no target of its own, so the listener is passed along to tie the handler to
    // its lifetime.
    ev.Add(engine::Delegate<void(int)>(gone, [&calls](int v) { calls.push_back(v); }));
  }
  ev.Invoke(3);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(ev.Count(), 0u);

  // The event dies first, the listener later: nothing dangles.
  auto early = std::make_unique<engine::Event<int>>();
  Listener stays(&calls, 1);
  early->Add({&stays, &Listener::OnEvent});
  early.reset();
  SUCCEED();
}

TEST(Event, ListenerThatDestroysAnotherDuringInvoke) {
  std::vector<int> calls;
  engine::Event<int> ev;
  auto victim = std::make_unique<Listener>(&calls, 2);
  // Destroying a listener cancels its pending call at once, unlike Remove, which leaves the
  // current round as it was.
  ev.Add([&](int) { victim.reset(); });
  ev.Add({victim.get(), &Listener::OnEvent});
  ev.Invoke(1);
  EXPECT_TRUE(calls.empty());
}

void FreeListener(int) {}

TEST(Event, AcceptsLambdasWithoutCapturesAndFreeFunctions) {
  int hits = 0;
  // Static, so that the lambda below can reach it without a capture.
  static int* counter = nullptr;
  counter = &hits;
  engine::Event<int> ev;
  ev.Add([](int v) { *counter += v; });
  ev.Add(&FreeListener);
  EXPECT_TRUE(ev.Contains(&FreeListener));
  ev.Invoke(2);
  EXPECT_EQ(hits, 2);
}

TEST(UniqueEvent, IgnoresSecondRegistrationOfSameListener) {
  Plain p;
  engine::UniqueEvent<> ev;
  EXPECT_TRUE(ev.Add({&p, &Plain::Hit}));
  EXPECT_FALSE(ev.Add({&p, &Plain::Hit}));
  ev.Invoke();
  EXPECT_EQ(p.hits, 1);
  EXPECT_TRUE(ev.Remove({&p, &Plain::Hit}));
  ev.Invoke();
  EXPECT_EQ(p.hits, 1);
}
