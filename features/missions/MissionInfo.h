#pragma once
// One mission slot and everything it holds, stored under the slot's number so that it survives restarts.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "features/missions/MissionType.h"
#include "framework/check/CheckResult.h"
#include "framework/prefs/DoubleCfgKey.h"
#include "framework/prefs/EnumCfgKey.h"
#include "framework/prefs/IntCfgKey.h"
#include "framework/prefs/StringCfgKey.h"
#include "monetisation/RewardTypes.h"

class MissionData;

class MissionInfo {
 public:
  // The stored mission ID of every dynamic mission.
  static constexpr std::int32_t kDynamicMissionID = std::numeric_limits<std::int32_t>::max();

  explicit MissionInfo(int missionIndex);

  const int MissionIndex;
  Pebblekit::IntCfgKey mKeyMissionID;
  Pebblekit::DoubleCfgKey mKeyData;
  Pebblekit::DoubleCfgKey mKeyTarget;
  Pebblekit::IntCfgKey mKeyReward;
  Pebblekit::EnumCfgKey<RewardType> mKeyRewardType;
  Pebblekit::StringCfgKey mKeyDesc;
  Pebblekit::EnumCfgKey<MissionType> mKeyType;
  // Game time of the last fill; 0 after a restart.
  float mMissionBornTime = 0.0f;
  // Counts the fills, so that a view can tell whether it still shows the mission it was given.
  std::uint32_t mFillCount = 0;

  MissionType mMissionType() { return mKeyType.Val(); }
  // Fills the slot from a table row.
  void SetData(MissionData& data);
  // Fills the slot with a dynamic mission.
  void SetData(MissionType type, double target, std::int32_t reward, RewardType rewardType, const std::string& desc);
  void IncData(double val);
  void ResetData(double val);
  // Success when the progress has reached a target above 0.
  Pebblekit::CheckResult CanComplete();
  // Progress over the target; 0 for a target of 0 or less.
  float mProgress();
  void Reset() { mKeyType.SetVal(MissionType::Null); }
  bool mIsLimitedIn(float secs) const;

 private:
  void Changed();
};
