/*
 * Exercises message sending keyed by a SendType number, with callbacks that receive a list of
 * std::any arguments. Views write their name and the argument count into a vector owned by the
 * fixture, which is new for each test. The cases cover duplicate registration, list changes while
 * a send is running, exceptions, and a view destroyed while still registered.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/events/Send.h"

using Pebblekit::BroadcastCallBack;
using Pebblekit::Send;
using Pebblekit::SendArgs;
using Pebblekit::SendType;

namespace {

// The recorded entry is the name followed by the number of arguments, so "park0" means that park
// was called with an empty list.
struct View : engine::Trackable {
  std::vector<std::string>* calls;
  std::string name;
  View(std::vector<std::string>* c, std::string n) : calls(c), name(std::move(n)) {}
  void OnFactoryChange(const SendArgs& args) { calls->push_back(name + std::to_string(args.size())); }
};

class SendTest : public FrameworkTest {
 protected:
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(SendTest, CallbackRegisteredOnceReceivesTheSameArgumentsInOrder) {
  View park(&calls, "park"), fly(&calls, "fly");
  Send::RegisterMsg(SendType::FactoryChange, {&park, &View::OnFactoryChange});
  Send::RegisterMsg(SendType::FactoryChange, {&park, &View::OnFactoryChange});
  Send::RegisterMsg(SendType::FactoryChange, {&fly, &View::OnFactoryChange});
  Send::SendMsg(SendType::FactoryChange, {});
  Send::SendMsg(SendType::LoadingProgress, {});
  EXPECT_EQ(calls, (std::vector<std::string>{"park0", "fly0"}));

  calls.clear();
  Send::UnregisterMsg(SendType::FactoryChange, {&park, &View::OnFactoryChange});
  // Nothing was registered under this number, so the call must change nothing, and fly stays
  // registered under FactoryChange.
  Send::UnregisterMsg(SendType::UnlockAllView, {&park, &View::OnFactoryChange});
  // Two arguments of different types give "fly2". Only their count is checked here, not their
  // contents.
  Send::SendMsg(SendType::FactoryChange, SendArgs{std::any(3), std::any(std::string("x"))});
  EXPECT_EQ(calls, (std::vector<std::string>{"fly2"}));
}

TEST_F(SendTest, ChangesDuringSendTakeEffectNextAndExceptionsReachSender) {
  View main(&calls, "main"), late(&calls, "late");
  const BroadcastCallBack first([&](const SendArgs& args) {
    calls.push_back("first");
    // The argument list picks the branch: the empty first send rearranges the callbacks, and the
    // later one with an argument throws.
    if (args.empty()) {
      Send::UnregisterMsg(SendType::FactoryChange, {&main, &View::OnFactoryChange});
      Send::RegisterMsg(SendType::FactoryChange, {&late, &View::OnFactoryChange});
      // A new number's list while this send runs.
      Send::RegisterMsg(SendType::LoadingProgress, {&late, &View::OnFactoryChange});
    } else {
      throw std::runtime_error("boom");
    }
  });
  Send::RegisterMsg(SendType::FactoryChange, first);
  Send::RegisterMsg(SendType::FactoryChange, {&main, &View::OnFactoryChange});
  Send::SendMsg(SendType::FactoryChange, {});
  // Although main was unregistered by the callback before it, the running send still calls it,
  // while late has to wait.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "main0"}));

  calls.clear();
  // The list is now first, then late. The exception ends the send before late is called, so only
  // "first" is recorded.
  EXPECT_THROW(Send::SendMsg(SendType::FactoryChange, SendArgs{std::any(1)}), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(SendTest, CallbackOfDestroyedViewIsSkipped) {
  {
    View gone(&calls, "gone");
    // The view goes out of scope without unregistering, so the send below meets a registration
    // whose owner is dead.
    Send::RegisterMsg(SendType::FactoryChange, {&gone, &View::OnFactoryChange});
  }
  Send::SendMsg(SendType::FactoryChange, {});
  EXPECT_TRUE(calls.empty());
}
