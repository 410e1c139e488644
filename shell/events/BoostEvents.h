/*
 * Carries boost and reward news as plain payloads: a listener tells events apart by class, and the
 * fields hold the details. The classes without fields say all they have to say by their type.
 */
#pragma once
// Boost, auto-collect and flying-reward payloads.

#include "framework/events/GameEvent.h"
#include "shell/events/EnumValue.h"

class LGEventSpeedBoostOpen : public GameEvent {
 public:
  explicit LGEventSpeedBoostOpen(bool isOpen) : mIsOpen(isOpen) {}
  bool mIsOpen;
};

class LGEventProfitOpen : public GameEvent {
 public:
  explicit LGEventProfitOpen(bool isOpen) : mIsOpen(isOpen) {}
  bool mIsOpen;
};

class LGEventAutoCollectOpen : public GameEvent {
 public:
  explicit LGEventAutoCollectOpen(bool isOpen) : mIsOpen(isOpen) {}
  bool mIsOpen;
};

class LGEventAutoCollectTrigger : public GameEvent {};

// mFlyRewardType: the side button's kind (a FlyRewardType).
class LGEventShowFlyBtn : public GameEvent {
 public:
  // One class serves both showing and hiding, with isOpen telling which.
  LGEventShowFlyBtn(EnumValue flyRewardType, bool isOpen) : mFlyRewardType(flyRewardType), mIsOpen(isOpen) {}
  EnumValue mFlyRewardType;
  bool mIsOpen;
};

class LGEventShowFlyReward : public GameEvent {};

class UIEventSummonHeroByAD : public GameEvent {};
