/*
 * Adds up frame time and, for each full step, stores a new total and broadcasts it; whole days are
 * counted separately from a stored first start. Init must come first, since it creates both stored
 * keys.
 */
#include "park/economy/PlayTimeMgr.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"

namespace Tidewell {

void PlayTimeMgr::Init() {
  mKeyPlaySecs = std::make_unique<Pebblekit::DoubleCfgKey>("Global_PlaySecs", 0.0);
  mKeyPlayStartTime = std::make_unique<Pebblekit::LongCfgKey>("Global_PlayStartTime", 0);
  // 0 means that no start was ever stored, so later runs keep the first time.
  if (mKeyPlayStartTime->Val() == 0) {
    mKeyPlayStartTime->SetVal(Util::CurrentSeconds());
    mIsFirstPlay = true;
  }
  engine::Log::Info(engine::Culture::Format("mIsFirstPlay {0}", mIsFirstPlay));
  mPassTime = 0.0f;
  IsEnabled = true;
}

void PlayTimeMgr::LogicUpdate() {
  mPassTime += engine::Time::frameDelta();
  if (mPassTime <= kStepSecs) return;
  // Subtracting keeps the remainder: 10.3 s leaves 0.3 s for the next step.
  mPassTime -= kStepSecs;
  const double total = mKeyPlaySecs->Val() + kStepSecs;
  mKeyPlaySecs->SetVal(total);
  mLGPlayTimeChange.mNewVal = total;
  Pebblekit::EventManager::Broadcast(mLGPlayTimeChange);
  engine::Culture::FormatInto(mStepLine, "Notify LGPlayTimeChange {0}", total);
  engine::Log::Info(mStepLine);
}

int PlayTimeMgr::mPlayDays() {
  const std::int64_t passed = Util::CurrentSeconds() - mKeyPlayStartTime->Val();
  // Integer division drops the unfinished day: 172799 s is 1 day.
  return static_cast<int>(std::max<std::int64_t>(0, passed) / 86400);
}

}  // namespace Tidewell
