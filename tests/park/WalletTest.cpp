/*
 * Exercises the wallet's balances: adding, forced setting, refusal of unusable numbers, and the
 * choice between the global and the park balance. A change is announced at once with its own
 * values, while a summary waits for the wallet's tick, which the tests drive by advancing the
 * clock. Each balance also keeps a total that gains raise and spending leaves alone. Balances are
 * stored as text under their own names, which some tests read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/events/EventManager.h"
#include "park/ParkFixture.h"

using Pebblekit::EventManager;
using Tidewell::CoinBean;
using Tidewell::CoinMgr;

namespace {

// Copies an event's three numbers so that whole sequences can be compared with ==, including their
// order.
struct Change {
  double newVal;
  double oldVal;
  double changeVal;
  bool operator==(const Change&) const = default;
};

// Records the coin change and summary events it hears.
class CoinListener : public engine::Trackable {
 public:
  CoinListener() {
    EventManager::AddListener(this, &CoinListener::OnChange);
    EventManager::AddListener(this, &CoinListener::OnSummary);
  }
  void OnChange(const LGCoinChange& evt) { changes.push_back({evt.mNewVal, evt.mOldVal, evt.mChangeVal}); }
  void OnSummary(const LGCoinOptChange&) { ++summaries; }
  std::vector<Change> changes;
  int summaries = 0;
};

class WalletTest : public ParkTest {
 protected:
  // One frame of the wallet's tick after dt seconds of game time.
  static void Frame(float dt) {
    // The clock moves first, because LogicUpdate measures its waiting time against it.
    engine::Time::Advance(dt);
    Coins().LogicUpdate();
  }
};

TEST_F(WalletTest, AddsHaveNoFloorAndOnlyGainsRaiseTheTotal) {
  struct Case {
    double start;
    double add;
    double balance;
    double total;
  };
  // Spending 25 from 10 gives -15 with the total still 10, while a gain of 2.5 raises both. Adding
  // 0 moves neither but still announces a change.
  const Case cases[] = {{10, -25, -15, 10}, {10, 0, 10, 10}, {10, 2.5, 12.5, 12.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.add);
    CoinBean& coins = Coins().mGlobalCoinBean();
    coins.ForceSetMoney(c.start);
    // Created after ForceSetMoney, which sends a change of its own that would otherwise lead the
    // list.
    CoinListener listener;
    Coins().AddCoin(c.add);
    EXPECT_EQ(Coins().mCoin(), c.balance);
    EXPECT_EQ(coins.mTotal(), c.total);
    EXPECT_EQ(listener.changes, (std::vector<Change>{{c.balance, c.start, c.add}}));
    EXPECT_EQ(Store().GetString("Global_Coin"), engine::Culture::FormatDouble(c.balance));
  }
}

TEST_F(WalletTest, TheSummaryFollowsChangesAtMostOncePerWindow) {
  CoinListener listener;
  Frame(0.15f);
  Coins().AddCoin(1);
  Coins().AddCoin(0);
  Coins().AddCoin(2);
  EXPECT_EQ(listener.changes.size(), 3u);
  EXPECT_EQ(listener.summaries, 0);
  // Three changes, one of them 0, share a single summary. The following second brings no change
  // and so must bring no further summary.
  Frame(0.1f);
  EXPECT_EQ(listener.summaries, 1);
  for (int i = 0; i < 20; ++i) Frame(0.05f);
  EXPECT_EQ(listener.summaries, 1);
}

TEST_F(WalletTest, ForceSetMoneySetsBalanceAndTotalAndAnnouncesNoChange) {
  CoinBean& coins = Coins().mGlobalCoinBean();
  coins.ForceSetMoney(9000);
  // Leaves a balance of 1000 under a total of 9000, so the forced 5 has to lower the total as
  // well, which ordinary spending never does.
  coins.AddMoney(-8000);
  CoinListener listener;
  coins.ForceSetMoney(5);
  EXPECT_EQ(coins.mNum(), 5);
  EXPECT_EQ(coins.mTotal(), 5);
  // The event gives the new balance as the old one too, with a difference of 0, so listeners can
  // refresh without taking it for a gain or a loss.
  EXPECT_EQ(listener.changes, (std::vector<Change>{{5, 5, 0}}));
  Frame(0.25f);
  EXPECT_EQ(listener.summaries, 1);
}

TEST_F(WalletTest, AmountsThatAreNoFiniteNumberAreRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  const double big = std::numeric_limits<double>::max();
  struct Case {
    double start;
    double add;
  };
  // In the last case both numbers are finite but their sum overflows to infinity, so checking the
  // added amount alone would not be enough.
  const Case cases[] = {{7, std::nan("")}, {7, inf}, {7, -inf}, {big, big}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.add);
    Coins().mGlobalDiamondBean().ForceSetMoney(c.start);
    CoinListener listener;
    engine::LogCapture log;
    Coins().AddDiamond(c.add);
    EXPECT_EQ(Coins().mDiamond(), c.start);
    EXPECT_EQ(Coins().mGlobalDiamondBean().mTotal(), c.start);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Global_Diamond AddMoney refused"));
  }
  engine::LogCapture log;
  Coins().mGlobalCoinBean().ForceSetMoney(std::nan(""));
  EXPECT_EQ(Coins().mCoin(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Global_Coin ForceSetMoney refused"));
}

// A listener that spends on hearing a gain must not change what the listeners after it read.
TEST_F(WalletTest, EveryChangeCarriesItsOwnValues) {
  class Spender : public engine::Trackable {
   public:
    void OnChange(const LGCoinChange& evt) {
      // Reacts to gains only; its own -1 comes back through this handler and would otherwise
      // recurse without end.
      if (evt.mChangeVal > 0) CoinMgr::Instance()->AddCoin(-1);
    }
  } spender;
  EventManager::AddListener(&spender, &Spender::OnChange);
  CoinListener listener;
  Coins().AddCoin(10);
  // The spender is registered first and spends while the gain is still being announced, so the
  // listener hears the nested -1 before the gain. The gain must still say 10, although the balance
  // is already 9.
  EXPECT_EQ(listener.changes, (std::vector<Change>{{9, 10, -1}, {10, 0, 10}}));
  EXPECT_EQ(Coins().mCoin(), 9);
}

TEST_F(WalletTest, ParkCoinsFollowTheSourceAtEveryCall) {
  class TwoWallets : public Tidewell::ICoin {
   public:
    CoinBean first{"Fac_1_Coin", 5};
    CoinBean second{"Fac_2_Coin", 5};
    CoinBean* current = &first;
    // The wallet asks this at each call, so moving the pointer switches the balance without
    // registering again.
    CoinBean* mCoinBean() override { return current; }
  } parks;
  Coins().EnableFacCoin(parks);
  Coins().AddCoin(20);
  EXPECT_EQ(parks.first.mNum(), 25);
  parks.current = &parks.second;
  EXPECT_EQ(Coins().mCoin(), 5);
  // With no park balance to offer, the wallet falls back to the global one; the addresses are
  // compared because equal amounts would prove nothing.
  parks.current = nullptr;
  EXPECT_EQ(&Coins().mCoinBean(), &Coins().mGlobalCoinBean());
}

TEST_F(WalletTest, ExtraBalancesAreMadeOnFirstUseUnderTheirName) {
  EXPECT_FALSE(Store().HasKey("Global_Currency_Prestige"));
  // Reading a balance that has no stored key gives 0. Adding then writes both the amount and its
  // running total under names built from the currency type.
  EXPECT_EQ(Coins().CurrencyOfType(Tidewell::CurrencyType::Prestige), 0);
  Coins().AddCurrency(Tidewell::CurrencyType::Prestige, 3);
  EXPECT_EQ(Store().GetString("Global_Currency_Prestige"), "3");
  EXPECT_EQ(Store().GetString("Global_Currency_Prestige_Total"), "3");
}

}  // namespace
