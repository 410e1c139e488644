/*
 * Decides whether the rate prompt opens and hands the rating itself to Android. The park model
 * calls a static adapter that forwards to the live manager, so the adapter can outlast it. Init
 * must run before TryShowRateWindow, because it creates the stored flag.
 */
#include "monetisation/rate/RateMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/services/AndroidBridge.h"
#include "monetisation/rate/RateWindow.h"
#include "park/model/ParkSeams.h"

namespace {

RateMgr* live = nullptr;

// The park model's rate-us opener: the live manager's, or nothing once it is gone.
class InstalledRate final : public Tidewell::IRateCalls {
 public:
  void TryShowRateWindow(bool force) override {
    if (live) live->TryShowRateWindow(force);
  }
};

InstalledRate& Installed() {
  static InstalledRate installed;
  return installed;
}

}  // namespace

RateMgr::~RateMgr() {
  // The check keeps a manager that is destroyed late from disconnecting a newer one.
  if (live == this) live = nullptr;
}

void RateMgr::Init() {
  SingletonRegistry::Track(&RateMgr::ResetSwitch);
  mKeyIsShowRateWindow = std::make_unique<Pebblekit::BoolCfgKey>("RateMgr_IsShowRateWindow", false);
  live = this;
  Tidewell::ParkSeams::Install(&Installed());
  IsEnabled = true;
}

void RateMgr::TryShowRateWindow(bool force) {
  if (!force && mIsShowRateWindow()) return;
  // Stored before any answer, so a player who says no is not asked again unless forced.
  mKeyIsShowRateWindow->SetVal(true);
  RateWindow::OpenWindow();
}

void RateMgr::ShowRate() {
  try {
    engine::AndroidBridge::CallStatic(engine::AndroidBridge::RateClass, kRateMethod);
  } catch (const engine::AndroidBridgeError& error) {
    engine::Log::Error(std::string("RateMgr ShowRate: ") + error.what());
  }
}
