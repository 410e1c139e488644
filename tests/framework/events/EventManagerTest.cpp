/*
 * Exercises an event broadcaster that picks listeners by the class of the event sent. Handlers
 * append short tags to one file-level vector, and each test compares that vector with the exact
 * sequence it expects, so both who ran and in what order are checked. Because the vector outlives
 * a test, the fixture empties it on construction, and tests with several phases clear it in
 * between. The cases cover list changes, exceptions, dying owners and nested sends during a
 * broadcast.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/events/EventManager.h"

using Pebblekit::EventManager;

namespace {

struct LGCoinChange : GameEvent {
  int amount = 0;
};
struct LGCoinChangeMore : LGCoinChange {};
struct LGOther : GameEvent {};

std::vector<std::string> calls;

// Each handler pushes the window's name plus a suffix, so one entry tells who was called and for
// which event: a window named "a" that receives amount 1 leaves "a1".
struct Window : engine::Trackable {
  std::string name;
  explicit Window(std::string n) : name(std::move(n)) {}
  void OnCoin(const LGCoinChange& e) { calls.push_back(name + std::to_string(e.amount)); }
  void OnMore(const LGCoinChangeMore&) { calls.push_back(name + "-more"); }
  void OnBase(const GameEvent&) { calls.push_back(name + "-base"); }
  void OnOther(const LGOther&) { calls.push_back(name + "-other"); }
};

class EventManagerTest : public FrameworkTest {
 protected:
  EventManagerTest() { calls.clear(); }

  static void Coin(int amount) {
    LGCoinChange e;
    e.amount = amount;
    EventManager::Broadcast(e);
  }
};

}  // namespace

TEST_F(EventManagerTest, ExactRunTimeClassOnly) {
  Window w("w");
  EventManager::AddListener(&w, &Window::OnCoin);
  EventManager::AddListener(&w, &Window::OnMore);
  // This listener is filed under the base class, so it must stay silent for the derived events
  // below; a "w-base" entry would mean delivery walks up the hierarchy.
  EventManager::AddListener<GameEvent>({&w, &Window::OnBase});
  const LGCoinChangeMore more;
  const GameEvent& asBase = more;
  // The reference has static type GameEvent, so only the object's run-time class can lead to
  // OnMore. OnCoin is skipped too, although LGCoinChange is the direct base of what is sent.
  EventManager::Broadcast(asBase);
  Coin(1);
  // Nothing is registered for LGOther here, so this broadcast has to pass without effect.
  EventManager::Broadcast(LGOther());
  EXPECT_EQ(calls, (std::vector<std::string>{"w-more", "w1"}));
}

TEST_F(EventManagerTest, SecondRegistrationIgnoredAndReAddMovesToEnd) {
  Window a("a"), b("b");
  EventManager::AddListener(&a, &Window::OnCoin);
  EventManager::AddListener(&a, &Window::OnCoin);
  EventManager::AddListener(&b, &Window::OnCoin);
  Coin(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));

  calls.clear();
  // One removal is enough after two registrations, since the second left no entry. Adding a again
  // puts it behind b, which gives "b2" before "a2".
  EventManager::RemoveListener(&a, &Window::OnCoin);
  EventManager::AddListener(&a, &Window::OnCoin);
  Coin(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"b2", "a2"}));

  calls.clear();
  EventManager::RemoveListener(&a, &Window::OnCoin);
  // Removing a listener that is already gone has to be harmless.
  EventManager::RemoveListener(&a, &Window::OnCoin);
  EventManager::RemoveListener(&b, &Window::OnCoin);
  Coin(3);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, ChangesDuringBroadcastTakeEffectFromTheNext) {
  Window b("b"), c("c");
  auto first = [&](const LGCoinChange& e) {
    calls.push_back("first" + std::to_string(e.amount));
    if (e.amount == 1) {
      // While amount 1 is being delivered, b leaves and c joins. The running broadcast still
      // reaches b and not c; amount 2 then finds c in place of b.
      EventManager::RemoveListener(&b, &Window::OnCoin);
      EventManager::AddListener(&c, &Window::OnCoin);
    }
  };
  EventManager::AddListener<LGCoinChange>(first);
  EventManager::AddListener(&b, &Window::OnCoin);
  Coin(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "b1"}));
  calls.clear();
  Coin(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first2", "c2"}));
}

// The last listener leaving during the broadcast drops the chain while it still runs.
TEST_F(EventManagerTest, ListenersThatRemoveThemselvesFinishTheBroadcast) {
  Window after("after");
  EventManager::Listener<LGCoinChange> self;
  // Two lambdas can't be compared, so removal needs the Listener that wraps this one. It is
  // declared empty first so that the lambda can capture it by reference.
  self = EventManager::Listener<LGCoinChange>([&](const LGCoinChange&) {
    calls.push_back("self");
    EventManager::RemoveListener(self);
    EventManager::RemoveListener(&after, &Window::OnCoin);
  });
  EventManager::AddListener(self);
  EventManager::AddListener(&after, &Window::OnCoin);
  Coin(1);
  Coin(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "after1"}));
}

TEST_F(EventManagerTest, ExceptionStopsBroadcastAndReachesSender) {
  Window a("a"), b("b");
  EventManager::AddListener(&a, &Window::OnCoin);
  EventManager::AddListener<LGCoinChange>([&](const LGCoinChange& e) {
    if (e.amount < 0) throw std::runtime_error("negative");
  });
  EventManager::AddListener(&b, &Window::OnCoin);
  // The listeners run in order a, thrower, b. The entry of a stays, and b is never reached.
  EXPECT_THROW(Coin(-1), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"a-1"}));
  calls.clear();
  // The earlier exception must leave the registrations intact, so amount 4 passes the middle
  // listener and reaches both windows.
  Coin(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"a4", "b4"}));
}

TEST_F(EventManagerTest, ListenerOfDestroyedOwnerIsNeverCalled) {
  auto gone = std::make_unique<Window>("gone");
  Window stays("stays");
  EventManager::AddListener(gone.get(), &Window::OnCoin);
  // The lambda uses nothing of the window but names it as owner, so it has to fall silent together
  // with it.
  EventManager::AddListener<LGCoinChange>({*gone, [](const LGCoinChange&) { calls.push_back("owned lambda"); }});
  EventManager::AddListener(&stays, &Window::OnCoin);
  gone.reset();
  Coin(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"stays1"}));

  // A new object at the same address is a new listener, not the dead registration.
  auto next = std::make_unique<Window>("next");
  // The allocator may or may not return the old address, and the expectation holds either way. The
  // new window was added last, so it comes after "stays2".
  EventManager::AddListener(next.get(), &Window::OnCoin);
  calls.clear();
  Coin(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"stays2", "next2"}));
}

TEST_F(EventManagerTest, NestedBroadcastRunsToCompletionFirst) {
  Window other("other");
  EventManager::AddListener(&other, &Window::OnOther);
  EventManager::AddListener<LGCoinChange>([&](const LGCoinChange&) {
    calls.push_back("outer start");
    EventManager::Broadcast(LGOther());
    calls.push_back("outer end");
  });
  Coin(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer start", "other-other", "outer end"}));
}
