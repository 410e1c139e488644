#pragma once
// Foreground play time: "Global_PlaySecs" grows in 10 s steps of scaled game time (the rest waits for the
// next step), broadcasting LGPlayTimeChange at each; "Global_PlayStartTime" keeps the wall-clock seconds
// of the first start.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/prefs/DoubleCfgKey.h"
#include "framework/prefs/LongCfgKey.h"
#include "framework/singleton/LogicSingleton.h"
#include "shell/events/AppEvents.h"

namespace Tidewell {

class PlayTimeMgr : public LogicSingleton<PlayTimeMgr> {
 public:
  inline static bool IsEnabled = false;
  // Nothing reads it: the step is kStepSecs.
  static constexpr int BroadcastInterval = 10;
  static constexpr float kStepSecs = 10.0f;

  void Init() override;
  // At most one step per frame.
  void LogicUpdate();
  void Clear() {}

  double mPlaySecs() { return mKeyPlaySecs->Val(); }
  int mPlayMinutes() { return static_cast<int>(mPlaySecs() / 60.0); }
  // Whole days since the first start; 0 while the clock reads before it.
  int mPlayDays();
  bool IsFirstPlay() const { return mIsFirstPlay; }
  float mPassTime = 0.0f;

  static void ResetSwitch() { IsEnabled = false; }

 private:
  std::unique_ptr<Pebblekit::DoubleCfgKey> mKeyPlaySecs;
  std::unique_ptr<Pebblekit::LongCfgKey> mKeyPlayStartTime;
  LGPlayTimeChange mLGPlayTimeChange{0.0, kStepSecs};
  // The step's log line, kept so that a step allocates nothing.
  std::string mStepLine;
  bool mIsFirstPlay = false;
};

}  // namespace Tidewell
