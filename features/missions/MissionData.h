/*
 * Joins a mission's table row to a state that is read and written through its stored key.
 */
#pragma once
// One offered table mission and its stored state.

#include <memory>

#include "features/missions/RefMission.h"
#include "framework/prefs/EnumCfgKey.h"

class MissionData {
 public:
  explicit MissionData(const RefMission& row);

  // Held by reference, so the table row must outlive this object.
  const RefMission& refMission;

  ::MissionState MissionState() { return mState->Val(); }
  void SetMissionState(::MissionState state) { mState->SetVal(state); }
  void Complete() { SetMissionState(::MissionState::Complete); }

 private:
  std::unique_ptr<Pebblekit::EnumCfgKey<::MissionState>> mState;
};
