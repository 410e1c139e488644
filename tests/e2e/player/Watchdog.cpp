/*
 * Turns the shown park into named signatures and reports those that stay unchanged too long.
 * Sample goes over visitors, attendants, seats, cars and counters, hashes what each shows with Mix
 * and hands name and hash to Watch, which keeps one Track per name with the time its hash last
 * changed. Names marked in seen_ during a pass survive the sweep near its end; the others lose
 * their track. Earnings are checked apart from this, against the last change of the park's coin
 * total. The limits are differences between the `now` values passed in, so these must not run
 * backwards.
 */
#include "e2e/player/Watchdog.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "park/agents/Cashier.h"
#include "park/agents/Counter.h"
#include "park/agents/Customer.h"
#include "park/model/FactoryDataMgr.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ProducerBlockInfo.h"
#include "park/model/ProducerInfo.h"
#include "park/model/RobotInfo.h"
#include "park/scene/Factory.h"
#include "park/scene/GameViewMgr.h"
#include "park/scene/Producer.h"

namespace playtest {

namespace {

// The shifted seed goes into each step, so the result depends on the order of the values as well
// as on the values themselves.
void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }

// A position to a centimetre.
void Mix(std::size_t& seed, const engine::Vec3& p) {
  // Positions of 1.231 and 1.234 both round to 123, so a jitter within one step does not pass for
  // movement.
  for (const float c : {p.x, p.y, p.z}) Mix(seed, std::hash<long long>{}(std::llround(c * 100.0)));
}

// Identity only: another object in the same role changes the signature, and a null pointer is
// hashed like any other value.
void Mix(std::size_t& seed, const void* pointer) { Mix(seed, std::hash<const void*>{}(pointer)); }

bool AnyBlockUnlocked(Tidewell::FactoryInfo& park) {
  for (const auto& [type, block] : park.mProducerBlocks()) {
    if (block->mIsUnlocked()) return true;
  }
  return false;
}

// What is watched without its number: "visitor 12 (WaitServe)" is a "visitor (WaitServe)".
std::string KindOf(const std::string& what) {
  // Words made up of digits alone are dropped and the rest joined again, so "seat 3 (C)" becomes
  // "seat (C)". The min turns a missing last space into the end of the text.
  std::string kind;
  for (std::size_t i = 0; i < what.size();) {
    const std::size_t end = std::min(what.find(' ', i), what.size());
    const std::string word = what.substr(i, end - i);
    if (word.find_first_not_of("0123456789") != std::string::npos) kind += (kind.empty() ? "" : " ") + word;
    i = end + 1;
  }
  return kind;
}

// A car rests at its boarding place or at the far end, where it waits to be called back; anywhere else it
// is on its way.
bool CarOnTheWay(const Tidewell::Producer& seat) {
  const engine::SceneObject* car = seat.mPlayItem.Get();
  if (!car || !seat.mProducerInfo() || seat.mProducerInfo()->mProducerType() != Tidewell::ProducerType::C) return false;
  constexpr float kNear = 0.1f;
  const auto near = [&](const engine::Vec3& p) { return (car->position() - p).Magnitude() < kNear; };
  // Without a target point only the ready flag and the initial position can show that the car is
  // at rest.
  return !seat.mIsCarReady() && !near(seat.mCarInitPos) && !(seat.mCarTargetPoint.Get() && near(seat.mCarTargetPoint->position()));
}

}  // namespace

// Faults, tallies and the longest still time are kept. The -1 makes the next total count as a
// change, so the income limit starts anew.
void Watchdog::Forget(double now) {
  tracks_.clear();
  lastTotal_ = -1;
  lastEarnAt_ = now;
}

// The name is the key, and for visitors and attendants it contains the state, so a change of state
// starts a new track. A signature first seen at 10 s and looked at every second passes at 130 s,
// where it has stood for exactly 120 s, and is reported at 131 s.
void Watchdog::Watch(const std::string& what, std::size_t signature, double now) {
  seen_[what] = true;
  auto [it, added] = tracks_.try_emplace(what, Track{signature, now, false});
  Track& track = it->second;
  if (added) return;
  if (track.signature != signature) {
    // Clears the reported flag too, so a thing that moves and then sticks again is counted a
    // second time.
    track = Track{signature, now, false};
    return;
  }
  const double still = now - track.since;
  if (still > longestStill_) longestStill_ = still;
  if (still > kStuckSecs && !track.reported) {
    track.reported = true;
    // Tallied before Fault, which drops text once the list is full; the counts stay complete.
    ++stuckByKind_[KindOf(what)];
    Fault(what + " stuck since " + std::to_string(static_cast<long long>(track.since)) + " s", now);
  }
}

void Watchdog::Fault(const std::string& text, double now) {
  // The first ones tell the story; a flood of them only hides it.
  if (faults_.size() >= kMaxFaults) return;
  faults_.push_back("at " + std::to_string(static_cast<long long>(now)) + " s: " + text);
}

void Watchdog::Sample(double now) {
  Tidewell::FactoryDataMgr* parks = Tidewell::FactoryDataMgr::Instance();
  Tidewell::GameViewMgr* views = Tidewell::GameViewMgr::Instance();
  Tidewell::Factory* view = views ? views->mCurFacView() : nullptr;
  if (!parks || !view || !view->mFacInfo()) return;
  Tidewell::FactoryInfo& park = *view->mFacInfo();
  if (park.mRefFactoryID() != lastPark_) {
    lastPark_ = park.mRefFactoryID();
    Forget(now);
  }
  // Nothing has work before the first block opens.
  if (!AnyBlockUnlocked(park)) {
    // Moving the earning time along as well gives the first block the full limit once it opens.
    tracks_.clear();
    lastEarnAt_ = now;
    return;
  }
  seen_.clear();

  for (const auto& [id, customer] : view->mCustomers()) {
    // Waiting for a seat while every seat of its block is taken is queueing; the seats are watched.
    if (customer->mCustomerState == Tidewell::CustomerState::WaitPos &&
        !view->GetProducerForCustomer(customer->mCurProducerType)) {
      // Skipped before Watch, so its name is not marked as seen and the sweep drops its track; the
      // time spent queueing does not count later.
      continue;
    }
    std::size_t s = 0;
    Mix(s, customer);
    Mix(s, customer->sceneObject().position());
    // Packs both flags into one number from 0 to 3, so each combination is distinct.
    Mix(s, static_cast<std::size_t>(customer->mIsWaitingQuery) * 2 + customer->mIsWaitingServe);
    Mix(s, static_cast<std::size_t>(customer->mCustomerState));
    Watch("visitor " + std::to_string(id) + " (" + engine::EnumName(customer->mCustomerState) + ")", s, now);
  }
  for (const auto& [id, record] : park.mRobots()) {
    if (record->mRobotType() != Tidewell::RobotType::Customer || !record->mIsUnlocked()) continue;
    // The signature is constant, so only the visitor's appearance in the view can end this
    // stretch.
    if (!view->mCustomers().Contains(id)) Watch("visitor record " + std::to_string(id), 0, now);
  }
  for (std::size_t i = 0; i < view->mCashiers().size(); ++i) {
    const Tidewell::Cashier* cashier = view->mCashiers()[i];
    const Tidewell::Producer* serving = nullptr;
    for (const auto& [id, seat] : view->mProducers()) {
      if (seat->mCashier == cashier) serving = seat;
    }
    // An attendant held by no seat has no work, and standing still is then no fault.
    if (!serving) continue;
    std::size_t s = 0;
    Mix(s, serving);
    Mix(s, cashier->sceneObject().position());
    Mix(s, static_cast<std::size_t>(cashier->mCashierState));
    Watch("attendant " + std::to_string(i) + " (" + engine::EnumName(cashier->mCashierState) + ")", s, now);
  }
  for (const auto& [id, seat] : view->mProducers()) {
    if (seat->mCustomer) {
      std::size_t s = 0;
      Mix(s, seat->mCustomer);
      // May still be null; the arrival of an attendant then counts as progress of the seat.
      Mix(s, seat->mCashier);
      Mix(s, seat->mCustomer->sceneObject().position());
      Watch("seat " + std::to_string(id) + " (" + engine::EnumName(seat->mProducerInfo()->mProducerType()) + ")", s, now);
    }
    if (CarOnTheWay(*seat)) {
      std::size_t s = 0;
      Mix(s, seat->mPlayItem->position());
      Watch("car " + std::to_string(id), s, now);
    }
  }
  for (std::size_t i = 0; i < view->mCounters().size(); ++i) {
    const Tidewell::Counter* counter = view->mCounters()[i];
    if (counter->mCurQueueNum() == 0) continue;
    std::size_t s = 0;
    Mix(s, counter->mCustomer());
    Mix(s, static_cast<std::size_t>(counter->mCurQueueNum()));
    Watch("counter " + std::to_string(i), s, now);
  }
  // What is idle now starts afresh when it is busy again.
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    // Both branches yield a valid next iterator; advancing after an erase through the old one
    // would not.
    it = seen_.count(it->first) ? std::next(it) : tracks_.erase(it);
  }

  const double total = park.mCoinBean().mTotal();
  if (total != lastTotal_) {
    lastTotal_ = total;
    lastEarnAt_ = now;
  } else if (now - lastEarnAt_ > kStuckSecs) {
    ++stuckByKind_["no income"];
    Fault("park " + std::to_string(park.mRefFactoryID()) + " earned nothing for " +
              std::to_string(static_cast<long long>(now - lastEarnAt_)) + " s with a block unlocked",
          now);
    // Restarts the limit, so a lasting drought is reported again and again: last coin at 100 s,
    // looks every second, reports at 221 s and 342 s.
    lastEarnAt_ = now;
  }
  // Checked at each look without a time limit and not tallied by kind; only the cap in Fault
  // bounds the number of lines.
  if (park.IncomePerSec() <= 0) Fault("park income per second is 0 with a block unlocked", now);
}

}  // namespace playtest
