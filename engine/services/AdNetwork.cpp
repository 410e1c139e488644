/*
 * Plays an ad network from settings and chance, behind static functions that share one state. Ad
 * objects ask NextLoad or NextShow for an outcome, which comes from the queue of forced outcomes
 * while that has entries, and otherwise from a random draw against the format's rate. Settings
 * builds those rates anew on each call by laying the simulator settings over the defaults. Reset
 * puts the shared state back to its start.
 */
#include "engine/services/AdNetwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <random>

#include "engine/services/MainThreadQueue.h"
#include "engine/services/SimulatorSettings.h"

namespace engine {
namespace {

constexpr std::string_view kNetworkSection = "adNetwork";
// Index uses the enum's number as an array subscript without a check, so this must stay above the
// highest AdFormat value.
constexpr std::size_t kFormatCount = 3;

struct NetworkState {
  bool callbacksOnMainThread = false;
  bool initialized = false;
  bool seeded = false;
  std::mt19937 random;
  std::array<std::deque<AdLoadOutcome>, kFormatCount> forcedLoads;
  std::array<std::deque<AdShowOutcome>, kFormatCount> forcedShows;
  std::array<int, kFormatCount> loadCounts{};
};

// Built on the first call, so it can be used from other static initialisers whatever their order.
NetworkState& State() {
  static NetworkState state;
  return state;
}

std::size_t Index(AdFormat format) { return static_cast<std::size_t>(format); }

// The network's own generator, so that simulated fill never moves the game's random sequence.
bool Draw(double rate) {
  // Rates at or beyond the ends are settled without drawing a number, so they do not advance the
  // random sequence.
  if (rate >= 1.0) return true;
  if (rate <= 0.0) return false;
  NetworkState& state = State();
  if (!state.seeded) {
    // The seed is read at the first real draw only; a later change of the setting takes effect
    // after Reset.
    state.random.seed(SimulatorSettings::Value<std::uint32_t>(kNetworkSection, "seed", 1u));
    state.seeded = true;
  }
  // The number lies in [0, 1), so a rate of 0.25 is met by about one draw in four.
  return std::uniform_real_distribution<double>(0.0, 1.0)(state.random) < rate;
}

// Fields not set here keep the struct's own values: an interstitial displays for 5 seconds against
// 15 for a rewarded ad, and a banner has no callback steps.
AdFormatSettings Defaults(AdFormat format) {
  AdFormatSettings s;
  s.loadFailMessage = "No fill.";
  s.showFailMessage = "The ad failed to show.";
  s.adapter = "SimulatedNetworkAdapter";
  s.paid.currency = "USD";
  s.paid.precision = PaidImpression::Precision::Estimated;
  switch (format) {
    case AdFormat::Interstitial:
      s.callbackOrder = {"opened", "paid", "closed"};
      s.paid.micros = 8000;
      break;
    case AdFormat::Rewarded:
      s.displayTime = 15.0;
      s.callbackOrder = {"opened", "paid", "earned", "closed"};
      s.paid.micros = 15000;
      break;
    case AdFormat::Banner:
      s.paid.micros = 300;
      break;
  }
  return s;
}

}  // namespace

std::string_view AdFormatSection(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "adInterstitial";
    case AdFormat::Rewarded:
      return "adRewarded";
    case AdFormat::Banner:
      return "adBanner";
  }
  return "adInterstitial";
}

AdSize AdSize::FullWidthStrip() {
  const int width = std::max(1, SimulatorSettings::Value<int>(kNetworkSection, "screenWidthDp", 360));
  // 15% of the width, held between 50 and 90: a width of 360 gives 54, 320 gives 48 and so 50, 800
  // gives 120 and so 90.
  const int height = std::clamp(static_cast<int>(std::lround(width * 0.15)), 50, 90);
  return {width, height};
}

void AdNetwork::SetCallbacksOnMainThread(bool onMainThread) { State().callbacksOnMainThread = onMainThread; }

bool AdNetwork::CallbacksOnMainThread() { return State().callbacksOnMainThread; }

void AdNetwork::Initialize(std::function<void()> onComplete) {
  const double latency = SimulatorSettings::Value<double>(kNetworkSection, "initLatency", 0.2);
  MainThreadQueue::Post(
      [onComplete = std::move(onComplete)] {
        // Set before the callback runs, so code inside it already sees IsInitialized as true.
        // Until the queue delivers this step it stays false.
        State().initialized = true;
        if (onComplete) onComplete();
      },
      latency);
}

bool AdNetwork::IsInitialized() { return State().initialized; }

AdFormatSettings AdNetwork::Settings(AdFormat format) {
  const std::string_view section = AdFormatSection(format);
  AdFormatSettings s = Defaults(format);
  s.fillRate = SimulatorSettings::Value(section, "fillRate", s.fillRate);
  // Negative times become zero. The rates need no such clamp, as Draw accepts values outside 0 to
  // 1.
  s.loadLatency = std::max(0.0, SimulatorSettings::Value(section, "loadLatency", s.loadLatency));
  s.loadFailMessage = SimulatorSettings::Value(section, "loadFailMessage", s.loadFailMessage);
  s.showFailRate = SimulatorSettings::Value(section, "showFailRate", s.showFailRate);
  s.showFailMessage = SimulatorSettings::Value(section, "showFailMessage", s.showFailMessage);
  s.displayTime = std::max(0.0, SimulatorSettings::Value(section, "displayTime", s.displayTime));
  s.callbackOrder = SimulatorSettings::Value(section, "callbackOrder", s.callbackOrder);
  s.paid.micros = SimulatorSettings::Value(section, "paidMicros", s.paid.micros);
  s.paid.currency = SimulatorSettings::Value(section, "currency", s.paid.currency);
  s.paid.precision = static_cast<PaidImpression::Precision>(
      std::clamp(SimulatorSettings::Value(section, "precision", static_cast<int>(s.paid.precision)), 0, 3));
  s.adapter = SimulatorSettings::Value(section, "adapter", s.adapter);
  return s;
}

void AdNetwork::ForceLoad(AdFormat format, AdLoadOutcome outcome) {
  State().forcedLoads[Index(format)].push_back(std::move(outcome));
}

void AdNetwork::ForceShow(AdFormat format, AdShowOutcome outcome) {
  State().forcedShows[Index(format)].push_back(std::move(outcome));
}

int AdNetwork::LoadCount(AdFormat format) { return State().loadCounts[Index(format)]; }

AdLoadOutcome AdNetwork::NextLoad(AdFormat format) {
  NetworkState& state = State();
  // Counts the request whatever its outcome, forced ones included.
  ++state.loadCounts[Index(format)];
  auto& forced = state.forcedLoads[Index(format)];
  // A forced outcome is used up here and touches neither the settings nor the generator, so the
  // random sequence stays where it was.
  if (!forced.empty()) {
    AdLoadOutcome outcome = std::move(forced.front());
    forced.pop_front();
    return outcome;
  }
  const AdFormatSettings s = Settings(format);
  return Draw(s.fillRate) ? AdLoadOutcome::Fill() : AdLoadOutcome::Fail(s.loadFailMessage);
}

AdShowOutcome AdNetwork::NextShow(AdFormat format) {
  auto& forced = State().forcedShows[Index(format)];
  if (!forced.empty()) {
    AdShowOutcome outcome = std::move(forced.front());
    forced.pop_front();
    return outcome;
  }
  const AdFormatSettings s = Settings(format);
  // The rate here is that of failure, so a successful draw means the show fails, the reverse of
  // NextLoad.
  return Draw(s.showFailRate) ? AdShowOutcome::Fail(s.showFailMessage) : AdShowOutcome::Shown();
}

// Clearing `seeded` with the rest makes the next draw seed again, so a test repeats the same
// sequence. Steps already posted to the main-thread queue are not withdrawn.
void AdNetwork::Reset() { State() = NetworkState{}; }

}  // namespace engine
