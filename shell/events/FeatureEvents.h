/*
 * Carries feature news as plain payloads that hold identifiers or counts rather than the objects
 * themselves, so a listener looks the details up on its own.
 */
#pragma once
// Payloads of the switchable features: research, missions, achievements and tips.

#include "framework/events/GameEvent.h"

class LGEventResearchRefresh : public GameEvent {};

class LGMissionChange : public GameEvent {
 public:
  explicit LGMissionChange(int missionIndex) : mMissionIndex(missionIndex) {}
  int mMissionIndex;
};

// Same shape as LGMissionChange but a separate type, so a listener for one is not handed the other
// by mistake.
class LGMissionReward : public GameEvent {
 public:
  explicit LGMissionReward(int missionIndex) : mMissionIndex(missionIndex) {}
  int mMissionIndex;
};

class LGMissionHint : public GameEvent {
 public:
  explicit LGMissionHint(int num) : mNum(num) {}
  int mNum;
};

class LGEventMissionLoaded : public GameEvent {};

class LGAchievementCanComplete : public GameEvent {
 public:
  explicit LGAchievementCanComplete(int factoryID) : mFactoryID(factoryID) {}
  int mFactoryID;
};

class LGAchievementCompleted : public GameEvent {
 public:
  // Both arguments are ints, so the compiler does not notice a swap: the factory comes first.
  LGAchievementCompleted(int factoryID, int achievementID) : mFactoryID(factoryID), mAchievementID(achievementID) {}
  int mFactoryID;
  int mAchievementID;
};

class LGEventShowTip : public GameEvent {
 public:
  explicit LGEventShowTip(int tipID) : mTipID(tipID) {}
  int mTipID;
};
