#pragma once
// A repeating timer its owner ticks once per frame on scaled frame time. Each time the count reaches the
// target the action runs and the count restarts from 0 (the excess is dropped); at most once per tick.
// An action bound to an owner stays quiet once that owner is gone.

#include <string>

#include "engine/core/Delegate.h"

namespace Pebblekit {

class CountDown {
 public:
  CountDown(float target, engine::Delegate<void()> action, std::string name);

  void Tick();
  // Count back to 0; enabled or not stays as it is.
  void Reset() { _mCurTime = 0.0f; }
  void Pause() { mEnable = false; }
  // Goes on from where the count stood.
  void Resume() { mEnable = true; }
  void Stop() {
    _mCurTime = 0.0f;
    mEnable = false;
  }
  void Start() {
    _mCurTime = 0.0f;
    mEnable = true;
  }
  // Starts from 0 only when not counting; a running countdown is left as it is.
  void TryStart() {
    if (!mEnable) Start();
  }
  float CurTime() const { return _mCurTime; }

  bool mEnable = true;
  float mTargetTime;
  engine::Delegate<void()> mAction;
  std::string mName;

 private:
  float _mCurTime = 0.0f;
};

}  // namespace Pebblekit
