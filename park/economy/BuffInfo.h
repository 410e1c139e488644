#pragma once
// One persisted profit buff: its end on the local wall clock ("Buff_<name>_EndTime", 0 while none is
// pending) and its permanent flag ("Buff_<name>_IsForever"). Whether it holds is read from the clock on
// every call; a 1 s countdown clears a passed end, broadcasts LGEventProfitOpen with false and notifies the
// subject.

#include <cstdint>
#include <memory>

#include "framework/observable/Subject.h"
#include "framework/prefs/BoolCfgKey.h"
#include "framework/prefs/LongCfgKey.h"
#include "framework/routine/CountDown.h"
#include "park/economy/BuffType.h"

namespace Tidewell {

class BuffInfo {
 public:
  BuffInfo(BuffType buffType, Pebblekit::Subject& profitSubject);

  BuffType mBuffType;
  std::unique_ptr<Pebblekit::LongCfgKey> mEndTime;
  std::unique_ptr<Pebblekit::BoolCfgKey> mIsForever;
  std::unique_ptr<Pebblekit::CountDown> mCountDown;

  bool IsForever() { return mIsForever->Val(); }
  // Forever, or the clock is still before the end.
  bool IsEffect();
  // The largest long when forever, else end - now (negative once passed).
  std::int64_t LeftTime();
  // +infinity when forever, else end - now with the fraction of the current second.
  double LeftTimeOfDouble();

  // End = max(now, stored end) + secs; callers pass a positive secs.
  void OpenBuffer(std::int64_t secs);
  void OpenBufferForever();
  // The expiry check's countdown, ticked only while a timed end is pending.
  void LogicUpdate();
  void OnProcessBuff();

 private:
  void Changed(bool isOpen);

  Pebblekit::Subject& mProfitSubject;
};

}  // namespace Tidewell
