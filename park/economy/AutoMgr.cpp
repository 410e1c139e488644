/*
 * Checks and runs the registered actions from a one-second countdown, which Init must create
 * before LogicUpdate ticks it in the running state.
 */
#include "park/economy/AutoMgr.h"

#include <utility>

namespace Tidewell {

void AutoMgr::Init() {
  mIsRunning_ = false;
  mRunProcess = std::make_unique<Pebblekit::CountDown>(1.0f, [this] { FixedLogicUpdate(); }, "AutoMgr");
  IsEnabled = true;
}

void AutoMgr::LogicUpdate() {
  if (mIsRunning_) mRunProcess->Tick();
}

void AutoMgr::AddAction(DelegateCanRun canRun, DelegateRun run) {
  mAutoActionItems.push_back({std::move(canRun), std::move(run)});
}

void AutoMgr::FixedLogicUpdate() {
  for (const AutoActionItem& item : mAutoActionItems) {
    // An item with an empty check or action is skipped, since calling an empty std::function
    // throws.
    if (item.mCanRun && item.mCanRun() && item.mRun) item.mRun();
  }
}

}  // namespace Tidewell
