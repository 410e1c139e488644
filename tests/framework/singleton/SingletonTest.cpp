/*
 * Checks two kinds of singleton: a plain one built on first use, and logic managers that exist
 * only after Create. Create stores the new manager before calling its Init, and a second Create
 * puts a new one in its place. SingletonRegistry::ResetAll empties both kinds. Running numbers
 * tell one instance from another, and a shared call list shows which manager ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/events/EventManager.h"
#include "framework/singleton/LogicSingleton.h"
#include "framework/singleton/TQSingleton.h"

namespace {

// Kept outside the managers because Init writes to it during Create, before the test holds a
// reference. The fixture empties it for each test.
std::vector<std::string> calls;

struct LGPing : GameEvent {};

struct Pool : TQSingleton<Pool> {
  // Each construction takes the next number, so a higher number proves a new object even if it
  // reuses the old address.
  int made = ++count;
  static inline int count = 0;
};

}  // namespace

namespace Tidewell {

class FactoryDataMgr : public LogicSingleton<FactoryDataMgr> {
 public:
  int id = ++count;
  bool instanceSetInInit = false;
  static inline int count = 0;

  void Init() override {
    // True only if the instance was stored before Init ran. A manager's Init can therefore already
    // use Instance().
    instanceSetInInit = Instance() == this;
    calls.push_back("init " + std::to_string(id));
    Pebblekit::EventManager::AddListener(this, &FactoryDataMgr::OnPing);
  }
  void OnPing(const LGPing&) { calls.push_back("ping " + std::to_string(id)); }
};

}  // namespace Tidewell

class CoinMgr : public LogicSingleton<CoinMgr> {};

namespace {

class SingletonTest : public FrameworkTest {
 protected:
  SingletonTest() { calls.clear(); }
};

}  // namespace

TEST_F(SingletonTest, PlainSingletonIsMadeOnFirstUseAndResetForTests) {
  Pool& first = Pool::Instance();
  EXPECT_EQ(&Pool::Instance(), &first);
  // Copied out because the reset ends the object that first refers to.
  const int made = first.made;
  SingletonRegistry::ResetAll();
  EXPECT_EQ(Pool::Instance().made, made + 1);
}

TEST_F(SingletonTest, LogicManagerReadBeforeCreateLogsItsFullNameAndGivesNothing) {
  engine::LogCapture log;
  EXPECT_EQ(Tidewell::FactoryDataMgr::Instance(), nullptr);
  EXPECT_EQ(CoinMgr::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tidewell.FactoryDataMgr has not InitInstance!"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CoinMgr has not InitInstance!"));
  EXPECT_TRUE(calls.empty());
}

TEST_F(SingletonTest, CreateStoresThenInitsAndASecondCreateReplacesTheFirst) {
  Tidewell::FactoryDataMgr& first = Tidewell::FactoryDataMgr::Create();
  EXPECT_TRUE(first.instanceSetInInit);
  EXPECT_EQ(Tidewell::FactoryDataMgr::Instance(), &first);
  // Saved now, since the next Create drops this manager and its reference must not be read
  // afterwards.
  const int firstId = first.id;

  Tidewell::FactoryDataMgr& second = Tidewell::FactoryDataMgr::Create();
  EXPECT_EQ(Tidewell::FactoryDataMgr::Instance(), &second);
  EXPECT_EQ(second.id, firstId + 1);
  // The dropped manager's subscriptions end with it.
  Pebblekit::EventManager::Broadcast(LGPing());
  const std::string s = std::to_string(second.id);
  EXPECT_EQ(calls, (std::vector<std::string>{"init " + std::to_string(firstId), "init " + s, "ping " + s}));

  SingletonRegistry::ResetAll();
  engine::LogCapture log;
  EXPECT_EQ(Tidewell::FactoryDataMgr::Instance(), nullptr);
}
