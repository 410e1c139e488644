/*
 * While enabled, the count grows by frame time: with a target of 1.0 and frames of 0.4, the action
 * runs on the third tick.
 */
#include "framework/routine/CountDown.h"

#include <utility>

#include "engine/core/Time.h"

namespace Pebblekit {

CountDown::CountDown(float target, engine::Delegate<void()> action, std::string name)
    : mTargetTime(target), mAction(std::move(action)), mName(std::move(name)) {}

void CountDown::Tick() {
  if (!mEnable) return;
  _mCurTime += engine::Time::frameDelta();
  if (_mCurTime >= mTargetTime) {
    // Zeroed before the action runs, so the action already reads CurTime as 0.
    _mCurTime = 0.0f;
    mAction();
  }
}

}  // namespace Pebblekit
