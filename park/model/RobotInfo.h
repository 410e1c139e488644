#pragma once
// One agent record of a park: a ride attendant or a visitor, with its stored kind and unlocked flag.

#include <memory>
#include <string>

#include "framework/prefs/BoolCfgKey.h"
#include "framework/prefs/StringCfgKey.h"
#include "park/RobotType.h"

namespace Tidewell {

class FactoryInfo;

class RobotInfo {
 public:
  RobotInfo(FactoryInfo& factory, int id);

  FactoryInfo& mFacInfo() const { return *mFacInfo_; }
  int mRobotID() const { return mRobotID_; }
  // Set by the park when it builds the record: the park's first attendant.
  bool mIsFirstCashier = false;

  // The stored name read ignoring case; empty or unknown text reads Customer.
  RobotType mRobotType() const;
  void SetRobotType(RobotType robotType);
  bool mIsUnlocked() { return mKeyUnlocked->Val(); }
  void SetUnlocked(bool unlocked) { mKeyUnlocked->SetVal(unlocked); }

  // The template: the first attendant's, any other attendant's, or a visitor's drawn anew at every read.
  std::string Prefab() const;
  // A visitor 3, an attendant 3 + 0.3 x the park's attendant speed level, times the park's speed multiplier.
  float mMoveSpeed() const;

 private:
  FactoryInfo* mFacInfo_;
  int mRobotID_;
  std::unique_ptr<Pebblekit::BoolCfgKey> mKeyUnlocked;
  std::unique_ptr<Pebblekit::StringCfgKey> mKeyRobotType;
};

}  // namespace Tidewell
