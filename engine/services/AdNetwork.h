#pragma once
// The simulated ad network: initialisation, per-format answers from the simulator settings and a script
// of forced outcomes for tests. Every callback goes through the main-thread queue, so it is never
// delivered inside the call that caused it.
//
// Sections of "simulator.json": "adNetwork" (initLatency, seed, screenWidthDp, density) and one per
// format, "adInterstitial", "adRewarded", "adBanner": fillRate, loadLatency, loadFailMessage,
// showFailRate, showFailMessage, displayTime, callbackOrder (full-screen ads: the steps "opened", "paid",
// "earned", "closed"), paidMicros, currency, precision, adapter.

#include <functional>
#include <string>
#include <vector>

#include "engine/services/AdNetworkTypes.h"

namespace engine {

struct AdFormatSettings {
  double fillRate = 1.0;
  double loadLatency = 0.5;
  std::string loadFailMessage;
  double showFailRate = 0.0;
  std::string showFailMessage;
  double displayTime = 5.0;
  // Steps up to and including "opened" come on the next frame, the rest after the display time.
  std::vector<std::string> callbackOrder;
  PaidImpression paid;
  std::string adapter;
};

class AdNetwork {
 public:
  // The real network needs to be asked; the stand-in always delivers on the main thread and records it.
  static void SetCallbacksOnMainThread(bool onMainThread);
  static bool CallbacksOnMainThread();

  static void Initialize(std::function<void()> onComplete);
  static bool IsInitialized();

  static AdFormatSettings Settings(AdFormat format);

  // Outcomes used, in order, by the next loads or shows of a format before the settings decide.
  static void ForceLoad(AdFormat format, AdLoadOutcome outcome);
  static void ForceShow(AdFormat format, AdShowOutcome outcome);
  // Load requests sent so far for a format.
  static int LoadCount(AdFormat format);

  // Decides the next load or show of a format; used by the ad objects.
  static AdLoadOutcome NextLoad(AdFormat format);
  static AdShowOutcome NextShow(AdFormat format);

  static void Reset();
};

}  // namespace engine
