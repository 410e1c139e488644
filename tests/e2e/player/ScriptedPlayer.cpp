/*
 * Plays one whole run and fills a PlayResult from it. PlayThrough builds a session over an emptied
 * data directory, then loops: each pass steps the game one frame, and three timers on the
 * session's elapsed time decide whether the policy acts, a history sample is taken or the game is
 * restarted. A restart is bracketed by two ReadBalances lists, and the entries that differ are
 * reported by name. The earnings baseline and the watchdog start afresh after a park change or a
 * restart, because both compare with an earlier moment in the same park.
 */
#include "e2e/player/ScriptedPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/events/EventManager.h"
#include "park/economy/MainTaskMgr.h"
#include "park/economy/VaultInfo.h"
#include "park/economy/VaultMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryDataMgr.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ProducerBlockInfo.h"
#include "e2e/player/GameSession.h"
#include "e2e/player/PlayPolicy.h"
#include "e2e/player/Watchdog.h"
#include "shell/events/MoneyEvents.h"

namespace playtest {

namespace {

constexpr double kActEverySecs = 1;
// Also the divisor of the earning rate in the history: 600 coins more than at the last sample read
// as 10 a second.
constexpr double kSampleEverySecs = 60;

using Balances = std::vector<std::pair<std::string, double>>;

// The save keeps a double in its 15-significant-digit text form, so that is what survives a restart.
bool SameInSave(double a, double b) { return a == b || std::abs(a - b) <= 1e-14 * std::max(std::abs(a), std::abs(b)); }

// Everything the save keeps that a restart must leave as it was.
Balances ReadBalances() {
  // Two such lists are compared position by position, so the entries must come out in the same
  // order each time.
  Balances out;
  Tidewell::FactoryDataMgr& parks = *Tidewell::FactoryDataMgr::Instance();
  Tidewell::CoinMgr& wallet = *Tidewell::CoinMgr::Instance();
  out.emplace_back("current park", parks.mCurFacID());
  out.emplace_back("diamonds", wallet.mDiamond());
  out.emplace_back("biz points", wallet.mBiz());
  for (const auto& [id, park] : parks.mFactoryDic()) {
    const std::string name = "park " + std::to_string(id) + " ";
    out.emplace_back(name + "unlocked", park->mIsUnlock());
    out.emplace_back(name + "coins", park->mCoinBean().mNum());
    out.emplace_back(name + "coins total", park->mCoinBean().mTotal());
    out.emplace_back(name + "seats and agents", park->mSummonLV());
    // A locked block reads as level 0 whatever its record holds, so losing the unlock of a level 5
    // block shows as 5 before and 0 after.
    for (const auto& [type, block] : park->mProducerBlocks()) {
      out.emplace_back(name + "block " + std::to_string(static_cast<int>(type)) + " level",
                       block->mIsUnlocked() ? block->mLevel() : 0);
    }
  }
  for (const auto& [id, tasks] : Tidewell::MainTaskMgr::Instance()->mMainTaskInfos()) {
    // Only the count is kept: two finished tasks out of five read as 2, whichever two they are.
    int finished = 0;
    for (const auto& task : tasks) finished += task->mIsFinished() ? 1 : 0;
    out.emplace_back("park " + std::to_string(id) + " tasks finished", finished);
  }
  for (const auto& vault : Tidewell::VaultMgr::Instance()->mInfoList()) {
    out.emplace_back("vault " + std::to_string(vault->mRefVault().Index) + " level", vault->mLevel());
  }
  return out;
}

// Counts the ticket sales: the coins the park takes that the player's own taps did not bring.
class SalesCounter {
 public:
  explicit SalesCounter(const PlayPolicy& policy) : policy_(policy) {}
  // The listener is registered under this object's address, so it has to go before the object
  // does.
  ~SalesCounter() { Pebblekit::EventManager::RemoveListener(this, &SalesCounter::OnCoinChange); }
  SalesCounter(const SalesCounter&) = delete;
  SalesCounter& operator=(const SalesCounter&) = delete;

  void Listen() { Pebblekit::EventManager::AddListener(this, &SalesCounter::OnCoinChange); }
  long long served() const { return served_; }

 private:
  void OnCoinChange(const LGCoinChange& evt) {
    // One positive change is one sale, whatever its size. Coins from the player's own taps stay
    // out only as long as acting() is true while they arrive.
    if (evt.mChangeVal > 0 && !policy_.acting()) ++served_;
  }

  const PlayPolicy& policy_;
  long long served_ = 0;
};

}  // namespace

PlayResult PlayThrough(const PlayOptions& options) {
  PlayResult result;
  // Deletes the directory with everything in it, so the path must belong to this run alone. It
  // comes before the session is built, or the run would go on from an old save.
  std::filesystem::remove_all(options.dataDir);
  GameSession session(options.dataDir, options.frameTime);
  PlayPolicy policy(session, options.watchAds);
  // Declared after the policy it refers to, so it is destroyed before it.
  SalesCounter sales(policy);
  Watchdog watchdog;
  result.booted = session.Boot();
  if (!result.booted) return result;
  sales.Listen();

  // Both lambdas ask the singletons at each call, so no pointer to a park is carried over a park
  // change or a restart.
  const auto park = [] { return Tidewell::FactoryDataMgr::Instance()->mCurFacID(); };
  const auto parkTotal = [] { return Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo()->mCoinBean().mTotal(); };
  int shownPark = park();
  result.history.Entered(shownPark, 0);
  double nextAct = 0;
  double nextSample = 0;
  double nextRestart = options.restartEverySecs;
  double sampledTotal = parkTotal();
  while (session.elapsed() < options.maxSeconds) {
    session.Step();
    if (session.elapsed() >= nextAct) {
      policy.Act();
      watchdog.Sample(session.elapsed());
      // Counted from this look, while the sample timer below advances by a fixed step: a late look
      // shifts the following ones, a late sample does not.
      nextAct = session.elapsed() + kActEverySecs;
      if (park() != shownPark) {
        shownPark = park();
        result.history.Entered(shownPark, session.elapsed());
        watchdog.Forget(session.elapsed());
        // Totals are kept per park, so the next rate must start from the new park's own total.
        sampledTotal = parkTotal();
        if (options.untilPark > 0 && shownPark >= options.untilPark) break;
      }
    }
    if (session.elapsed() >= nextSample) {
      Tidewell::FactoryDataMgr& parks = *Tidewell::FactoryDataMgr::Instance();
      const double total = parkTotal();
      result.history.Add({session.elapsed(), shownPark, Tidewell::CoinMgr::Instance()->mCoin(), parks.IncomePerSec(),
                          (total - sampledTotal) / kSampleEverySecs, Tidewell::CoinMgr::Instance()->mDiamond(),
                          sales.served()});
      sampledTotal = total;
      nextSample += kSampleEverySecs;
    }
    if (session.elapsed() >= nextRestart) {
      nextRestart += options.restartEverySecs;
      const Balances before = ReadBalances();
      // A failed start ends the loop but still reaches the totals below; the failure is reported
      // among the lost balances.
      if (!session.Restart(options.awaySecs)) {
        result.lostBalances.push_back(fmt::format("the game did not start again at {:.0f} s", session.elapsed()));
        break;
      }
      ++result.restarts;
      sales.Listen();
      watchdog.Forget(session.elapsed());
      const Balances after = ReadBalances();
      for (std::size_t i = 0; i < before.size(); ++i) {
        // The name must match as well as the value. The tolerance is relative: at 1e15 coins a
        // difference of 5 still passes. An entry without a partner is printed as -1.
        if (i >= after.size() || after[i].first != before[i].first || !SameInSave(after[i].second, before[i].second)) {
          result.lostBalances.push_back(fmt::format("restart {}: {} was {} and reads {}", result.restarts,
                                                    before[i].first, before[i].second,
                                                    i < after.size() ? after[i].second : -1.0));
        }
      }
      sampledTotal = parkTotal();
    }
  }
  result.gameSeconds = session.elapsed();
  result.stuck = watchdog.faults();
  result.stuckByKind = watchdog.stuckByKind();
  result.longestStill = watchdog.longestStill();
  result.taps = policy.taps();
  result.misses = policy.misses();
  result.lastMiss = policy.lastMiss();
  result.purchases = policy.purchases();
  return result;
}

}  // namespace playtest
