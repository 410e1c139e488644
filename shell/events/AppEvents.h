#pragma once
// Payloads of the app shell: saving, windows, settings, play time, tutorial, reports and flash text.

#include <string>
#include <utility>

#include "framework/events/GameEvent.h"

class LGEventGameSave : public GameEvent {};

class LGEventOpenWindow : public GameEvent {
 public:
  explicit LGEventOpenWindow(std::string name) : mName(std::move(name)) {}
  std::string mName;
};

class LGEventCloseWindow : public GameEvent {
 public:
  explicit LGEventCloseWindow(std::string name) : mName(std::move(name)) {}
  std::string mName;
};

// mSettingType: the key name of the changed setting.
class LGEventSettingChange : public GameEvent {
 public:
  explicit LGEventSettingChange(std::string settingType) : mSettingType(std::move(settingType)) {}
  std::string mSettingType;
};

// Created once by the play-time manager and rewritten before each broadcast.
class LGPlayTimeChange : public GameEvent {
 public:
  LGPlayTimeChange(double newVal, double changeVal) : mNewVal(newVal), mChangeVal(changeVal) {}
  double mNewVal;
  double mChangeVal;
};

class LGEventGuideLVChange : public GameEvent {
 public:
  explicit LGEventGuideLVChange(int guideLevel) : mGuideLevel(guideLevel) {}
  int mGuideLevel;
};

class LGEventGuideExit : public GameEvent {
 public:
  explicit LGEventGuideExit(int guideLevel) : mGuideLevel(guideLevel) {}
  int mGuideLevel;
};

class LGEventReportEvent : public GameEvent {
 public:
  explicit LGEventReportEvent(std::string reportType) : mReportType(std::move(reportType)) {}
  std::string mReportType;
};

class LGFlashTxt : public GameEvent {
 public:
  LGFlashTxt(std::string flashTxt, bool isShow, float secs)
      : mFlashTxt(std::move(flashTxt)), mIsShow(isShow), mSecs(secs) {}
  std::string mFlashTxt;
  bool mIsShow;
  float mSecs;
};
